#include "system/FileCalls.h"

#include <algorithm>

#include "system/windows/Failure.h"
#include "system/windows/Wide.h"

namespace {

HANDLE HandleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

bool StatPath(const std::string& path, FileKind& kind, SystemFailure& failure) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    failure = FailureOf(GetLastError());
    return false;
  }
  kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Regular;
  return true;
}

ReadingFile::~ReadingFile() {
  if (HandleOf(handle_) != INVALID_HANDLE_VALUE) CloseHandle(HandleOf(handle_));
}

bool ReadingFile::Open(const std::string& path, SystemFailure& failure) {
  // Others may go on writing or renaming the file while it is read, as on Linux.
  const HANDLE file =
      CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) failure = FailureOf(GetLastError());
  handle_ = reinterpret_cast<intptr_t>(file);
  return file != INVALID_HANDLE_VALUE;
}

bool ReadingFile::Kind(FileKind& kind, SystemFailure&) const {
  // A device (CON, COM1) or a pipe would read without end or wait for a writer.
  switch (GetFileType(HandleOf(handle_))) {
    case FILE_TYPE_DISK: kind = FileKind::Regular; break;
    case FILE_TYPE_CHAR: kind = FileKind::Device; break;
    case FILE_TYPE_PIPE: kind = FileKind::Pipe; break;
    default: kind = FileKind::Other; break;
  }
  return true;
}

bool ReadingFile::Size(uint64_t& size, SystemFailure& failure) const {
  LARGE_INTEGER got{};
  if (!GetFileSizeEx(HandleOf(handle_), &got)) {
    failure = FailureOf(GetLastError());
    return false;
  }
  size = static_cast<uint64_t>(got.QuadPart);
  return true;
}

int64_t ReadingFile::Read(char* buf, size_t n, SystemFailure& failure) {
  DWORD got = 0;
  if (!ReadFile(HandleOf(handle_), buf, static_cast<DWORD>(std::min<size_t>(n, 1u << 30)), &got, nullptr)) {
    failure = FailureOf(GetLastError());
    return -1;
  }
  return got;
}
