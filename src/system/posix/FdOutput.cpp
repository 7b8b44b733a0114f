#include <unistd.h>

#include <cerrno>

#include "system/FdWrite.h"

long WriteSome(int fd, const char* p, size_t n) {
  for (;;) {
    const ssize_t written = write(fd, p, n);
    if (written < 0 && errno == EINTR) continue;
    return written < 0 ? -errno : static_cast<long>(written);
  }
}
