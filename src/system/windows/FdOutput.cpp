#include "system/FdOutput.h"

#include <io.h>

#include <algorithm>
#include <cerrno>

void FdOutput::Drain() {
  const char* p = pbase();
  size_t left = static_cast<size_t>(pptr() - pbase());
  while (left > 0 && error_ == 0) {
    const int n = _write(fd_, p, static_cast<unsigned>(std::min<size_t>(left, 1u << 30)));
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  setp(buf_, buf_ + sizeof buf_);
}
