// The file calls that each system makes its own way (ReadingFile.cpp and OutputFile.cpp in
// posix/ and windows/).
// They call the system and report what it said, nothing more: the checks, the size bounds and
// every message are in InputFile.cpp and OutputFile.cpp, the same on every system.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a failed call said.
struct SystemFailure {
  enum class Cause { Missing, NotFolder, Denied, ReadOnly, Other };
  Cause cause = Cause::Other;
  long code = 0;     // errno, or the Windows error code
  std::string text;  // the system's own words ("Permission denied"); may be empty
};

// What stands at a path, as far as messages tell them apart.
enum class FileKind { Regular, Folder, Fifo, CharDevice, BlockDevice, Socket, Pipe, Device, Other };

// What stands at path, symbolic links followed. False, with what the system said, when it
// cannot tell.
bool StatPath(const std::string& path, FileKind& kind, SystemFailure& failure);

// A file opened for reading. Opening never waits: not for a FIFO's writer, not for a terminal.
class ReadingFile {
 public:
  ReadingFile() = default;
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;
  ~ReadingFile();

  bool Open(const std::string& path, SystemFailure& failure);
  bool Kind(FileKind& kind, SystemFailure& failure) const;
  bool Size(uint64_t& size, SystemFailure& failure) const;
  // Reads up to n bytes into buf: how many, 0 at the end of the file, -1 on a failure.
  int64_t Read(char* buf, size_t n, SystemFailure& failure);

 private:
  intptr_t handle_ = -1;
};

// How writing a new file in place of the old one went, and where it stopped.
struct Replacement {
  enum class Stage { Done, FolderUnopened, FolderRefused, WriteFailed };
  Stage stage = Stage::Done;
  SystemFailure failure;
};

// How many fresh temporary names WriteAndRename tries in the folder before it gives up: a name
// that another program took meanwhile is tried again under the next.
inline constexpr int kTemporaryNameTries = 100;

// Writes text to a new file in folder and gives it name in place of the file of that name, whose
// permissions it keeps; the old file stays as it was when anything fails. `written` runs once the
// data is on disk. A signal or console event that ends the program meanwhile removes the new
// file and, where the system can, writes `interrupted` to stderr.
Replacement WriteAndRename(const std::string& folder, const std::string& name, const std::string& text,
                           const std::function<void()>& written, const std::string& interrupted);
