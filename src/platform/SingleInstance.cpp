#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

std::string LockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (runtime && *runtime == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
      st.st_uid == getuid()) {
    return std::string(runtime) + "/yontaku.lock";
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::string dir = (tmp && *tmp == '/') ? tmp : "/tmp";
  return dir + "/yontaku-" + std::to_string(getuid()) + ".lock";
}

}  // namespace

bool AcquireSingleInstanceLock() {
  // O_NOFOLLOW: in a shared temporary directory another user could plant a link here.
  const int fd = open(LockPath().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock to be had: better to play than to refuse
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  return true;  // the descriptor stays open, and the lock held, until the process ends
}
