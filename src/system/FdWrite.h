// The write call that each system makes its own way (posix/FdOutput.cpp, windows/FdOutput.cpp).
// FdOutput.cpp keeps the buffer and the failure, the same on every system.
#pragma once

#include <cstddef>

// Writes up to n bytes of p to fd, trying again when a signal interrupts: how many were
// written, or minus the errno when the write failed.
long WriteSome(int fd, const char* p, size_t n);
