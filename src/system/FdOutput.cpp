#include "system/FdOutput.h"

// Drain, which writes to the descriptor, is the system's own (posix/, windows/).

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
