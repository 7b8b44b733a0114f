// The failures of reading an input file, and the one set of words for a place that holds no
// file to read, the same on every system.
#pragma once

#include <string>

#include "text/GameError.h"

class InputFileError : public GameError {
 public:
  enum class Kind { CannotOpen, NotRegular, TooLarge, CannotRead };
  InputFileError(Kind kind, const std::string& message) : GameError(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// What stands where a file to read should be: the one check of "a file is there, and it is not
// a folder" that the command line, the search for the question file and the reading share.
struct InputPlace {
  enum class Kind { File, Missing, Folder, Unreachable };
  Kind kind = Kind::File;
  std::string cause;  // for Unreachable, what the system reported ("Permission denied")

  // Why no file is there, in words that follow its name: "がありません", "はフォルダーです",
  // "を開けません（Permission denied）"; empty for a file.
  std::string Why() const;
};

// The error for a place that holds no file: "問題ファイル X がありません。" and the like. `what`
// names the file ("問題ファイル").
InputFileError NoInputFile(const std::string& what, const std::string& path, const InputPlace& place);
