// The game's single-instance lock, seen from outside: an abstract Unix socket named after the
// user and the display, which leaves no file and which the kernel frees when the game ends.
#pragma once

#include <string>

// True when no process holds the lock of this user for `display` (a DISPLAY value).
bool InstanceLockIsFree(const std::string& display);

// A socket that accepts X connections on 127.0.0.1 and never answers them: a display that hangs
// every program that connects to it.
class SilentDisplay {
 public:
  SilentDisplay();
  ~SilentDisplay();
  // The DISPLAY value that reaches it; empty when no port was free.
  const std::string& Name() const { return name_; }
  // True once a program has connected, within the timeout.
  bool Connected(int timeoutMs);

 private:
  int listener_ = -1;
  int client_ = -1;
  std::string name_;
};
