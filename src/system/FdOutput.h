// Standard output that does not lose a failure: a full disk, /dev/full or a closed pipe is
// remembered and reported at the end instead of ending the run as a success.
#pragma once

#include <streambuf>

class FdOutput : public std::streambuf {
 public:
  explicit FdOutput(int fd) : fd_(fd) { setp(buf_, buf_ + sizeof buf_); }
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  // Writes what is still buffered. 0 when every byte reached the descriptor, otherwise the
  // errno of the first write that failed; what came after a failure was dropped.
  int Finish();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void Drain();

  int fd_;
  int error_ = 0;
  char buf_[1 << 16];
};
