#include "system/FileLock.h"

#include "system/windows/Failure.h"
#include "system/windows/Wide.h"

FileLockTry TryLockFile(const std::string& path, intptr_t& handle, SystemFailure& failure) {
  // Others may open the file too; the lock of its first byte is what they wait for.
  const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure = FailureOf(GetLastError());
    return FileLockTry::Failed;
  }
  handle = reinterpret_cast<intptr_t>(file);
  OVERLAPPED at{};
  if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
    return FileLockTry::Held;
  const DWORD error = GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return FileLockTry::Busy;
  failure = FailureOf(error);
  return FileLockTry::Failed;
}

void CloseLockFile(intptr_t handle) {
  // Closing the handle releases its lock.
  if (handle != -1) CloseHandle(reinterpret_cast<HANDLE>(handle));
}
