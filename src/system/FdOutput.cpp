#include "system/FdOutput.h"

#include <cerrno>

#include "system/FdWrite.h"

void FdOutput::Drain() {
  const char* p = pbase();
  size_t left = static_cast<size_t>(pptr() - pbase());
  while (left > 0 && error_ == 0) {
    const long n = WriteSome(fd_, p, left);
    if (n <= 0) {
      error_ = n < 0 ? static_cast<int>(-n) : EIO;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  setp(buf_, buf_ + sizeof buf_);
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  Drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FdOutput::sync() {
  Drain();
  return 0;
}

int FdOutput::Finish() {
  Drain();
  return error_;
}
