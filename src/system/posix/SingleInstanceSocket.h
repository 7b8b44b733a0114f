// The POSIX lock's pieces, for its tests: an abstract Unix socket named after the user and the
// display.
#pragma once

#include <string>

#include "system/GameLock.h"

// The lock's name for a user and a display: DISPLAY (with its screen number and a "unix" host
// left out, as they name the same display), else WAYLAND_DISPLAY.
std::string LockName(unsigned long uid, const char* x11Display, const char* waylandDisplay);

// Takes the lock of that name; for Unusable, why tells the reason.
LockResult TakeLock(const std::string& name, LockRefusal& why);
