#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/FileCalls.h"
#include "system/posix/Failure.h"

namespace {

FileKind KindOfMode(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return FileKind::Regular;
    case S_IFDIR: return FileKind::Folder;
    case S_IFIFO: return FileKind::Fifo;
    case S_IFCHR: return FileKind::CharDevice;
    case S_IFBLK: return FileKind::BlockDevice;
    case S_IFSOCK: return FileKind::Socket;
    default: return FileKind::Other;
  }
}

}  // namespace

bool StatPath(const std::string& path, FileKind& kind, SystemFailure& failure) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    failure = FailureOf(errno);
    return false;
  }
  kind = KindOfMode(st.st_mode);
  return true;
}

ReadingFile::~ReadingFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool ReadingFile::Open(const std::string& path, SystemFailure& failure) {
  // O_NONBLOCK: opening a FIFO or a terminal must not wait for a writer or a carrier.
  handle_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle_ < 0) failure = FailureOf(errno);
  return handle_ >= 0;
}

bool ReadingFile::Kind(FileKind& kind, SystemFailure& failure) const {
  struct stat st {};
  if (fstat(static_cast<int>(handle_), &st) != 0) {
    failure = FailureOf(errno);
    return false;
  }
  kind = KindOfMode(st.st_mode);
  return true;
}

bool ReadingFile::Size(uint64_t& size, SystemFailure& failure) const {
  struct stat st {};
  if (fstat(static_cast<int>(handle_), &st) != 0) {
    failure = FailureOf(errno);
    return false;
  }
  size = static_cast<uint64_t>(st.st_size);
  return true;
}

int64_t ReadingFile::Read(char* buf, size_t n, SystemFailure& failure) {
  for (;;) {
    const ssize_t got = read(static_cast<int>(handle_), buf, n);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failure = FailureOf(errno);
    return got;
  }
}
