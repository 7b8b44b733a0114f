#include "system/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "system/posix/Failure.h"

FileLockTry TryLockFile(const std::string& path, intptr_t& handle, SystemFailure& failure) {
  // Non-blocking, so that a FIFO put in the lock file's place cannot make the open wait.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    failure = FailureOf(errno);
    return FileLockTry::Failed;
  }
  handle = fd;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLockTry::Held;
  if (errno == EWOULDBLOCK) return FileLockTry::Busy;
  failure = FailureOf(errno);
  return FileLockTry::Failed;
}

void CloseLockFile(intptr_t handle) {
  if (handle >= 0) close(static_cast<int>(handle));
}
