#include "system/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "system/posix/FileKind.h"
#include "text/SafeText.h"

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

LockResult LockFile(const std::string& path, std::string& why) {
  // O_NOFOLLOW: in a shared temporary directory another user could plant a link here;
  // O_NONBLOCK: a FIFO planted there must not hold the start.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = std::strerror(errno);
    return LockResult::Unusable;
  }
  // Checked on the opened descriptor, so the file cannot be swapped between check and lock: a
  // lock file that another user made and holds would otherwise stop every start.
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    why = !S_ISREG(st.st_mode) ? FileKindName(st.st_mode) + "です"
                               : "ユーザー " + std::to_string(st.st_uid) + " のファイルです";
    close(fd);
    return LockResult::Unusable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return LockResult::Taken;
  }
  return LockResult::Held;  // the descriptor stays open, and the lock held, until the process ends
}

bool AcquireSingleInstanceLock() {
  const std::string path = LockPath();
  std::string why;
  switch (LockFile(path, why)) {
    case LockResult::Held: return true;
    case LockResult::Taken: return false;
    case LockResult::Unusable: break;
  }
  // Better to play than to refuse: only the guard against a second instance is lost.
  std::cerr << "yontaku: 二重起動を防ぐロック " << Visible(path) << " を使えないため、ロックなしで起動します（"
            << why << "）。" << std::endl;
  return true;
}
