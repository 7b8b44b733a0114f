#include <io.h>

#include <algorithm>
#include <cerrno>

#include "system/FdWrite.h"

long WriteSome(int fd, const char* p, size_t n) {
  const int written = _write(fd, p, static_cast<unsigned>(std::min<size_t>(n, 1u << 30)));
  return written < 0 ? -errno : written;
}
