// The problems of one file, written out as they are found rather than gathered, and bounded: a
// file of millions of bad lines gives a short report in little memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

class Report {
 public:
  static constexpr int kPerLine = 3;
  static constexpr size_t kShown = 100;

  // `place` starts the closing line ("FILE: … ほか N 件"); it is shown as given.
  Report(std::ostream& out, std::string place, int perLine = kPerLine, size_t shown = kShown)
      : out_(out), place_(std::move(place)), perLine_(perLine), shown_(shown) {}

  // Counts one problem of `line` (0 for the file as a whole, always shown) and writes the text
  // that make() returns, unless the line or the report has had its share; make() is then not
  // called, so a hidden problem costs no text.
  template <class Make>
  void Add(int64_t line, bool error, Make&& make) {
    ++(error ? errors_ : warnings_);
    if (!Shows(line)) {
      ++hidden_;
      return;
    }
    out_ << make() << '\n';
  }

  // Writes a line that is no problem (how the file was read), not counted.
  void Note(const std::string& text) { out_ << text << '\n'; }

  // Writes "… ほか N 件" when problems were left out.
  void Finish();

  size_t errors() const { return errors_; }
  size_t warnings() const { return warnings_; }

 private:
  bool Shows(int64_t line);

  std::ostream& out_;
  std::string place_;
  int perLine_;
  size_t shown_;
  size_t written_ = 0;
  int64_t line_ = -1;
  int onLine_ = 0;
  size_t errors_ = 0;
  size_t warnings_ = 0;
  size_t hidden_ = 0;
};
