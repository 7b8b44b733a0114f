#include "system/FileLock.h"

// A page runs one game, and the player's folder is the page's own: there is nobody to wait for.
FileLockTry TryLockFile(const std::string&, intptr_t& handle, SystemFailure&) {
  handle = -1;
  return FileLockTry::Held;
}

void CloseLockFile(intptr_t) {}
