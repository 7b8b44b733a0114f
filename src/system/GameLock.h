// The lock that each system makes its own way (posix/SingleInstance.cpp: an abstract Unix socket;
// windows/SingleInstance.cpp: a named mutex). SingleInstance.cpp says the rest, once.
#pragma once

#include <string>

enum class LockResult {
  Held,      // this process holds the lock now
  Taken,     // another game of this user holds it
  Unusable,  // no lock to be had: the system refused, or another user holds the name
};

// Why no lock could be had.
struct LockRefusal {
  std::string text;     // the system's own words, when it refused
  long otherUser = -1;  // the user who holds the name, when that is why
};

// Takes the lock of this user's game on this display for the rest of the process's life. shown:
// the lock's name as a message writes it.
LockResult TakeGameLock(std::string& shown, LockRefusal& why);
