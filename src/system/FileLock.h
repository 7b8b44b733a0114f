// The lock on a file that each system takes its own way (posix/FileLock.cpp: flock;
// windows/FileLock.cpp: LockFileEx; web/FileLock.cpp: none, one game per page). FolderLock.cpp
// says the rest, once.
#pragma once

#include <cstdint>
#include <string>

#include "system/FileCalls.h"

enum class FileLockTry {
  Held,    // this process holds the lock now
  Busy,    // another process holds it
  Failed,  // the file could not be opened or locked; failure says why
};

// Opens path (made when missing, never followed when it is a symbolic link) into handle and
// tries once to take its exclusive lock, without waiting. On Held or Busy the handle is open and
// CloseLockFile closes it (releasing the lock).
FileLockTry TryLockFile(const std::string& path, intptr_t& handle, SystemFailure& failure);
void CloseLockFile(intptr_t handle);
