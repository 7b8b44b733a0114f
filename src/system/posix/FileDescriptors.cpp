#include "system/FileDescriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number, which is this one once the lower ones are open.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened > fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

int FreeFileDescriptors(int upTo) {
  std::vector<int> taken;
  while (static_cast<int>(taken.size()) < upTo) {
    const int fd = fcntl(0, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) break;
    taken.push_back(fd);
  }
  for (const int fd : taken) close(fd);
  return static_cast<int>(taken.size());
}
