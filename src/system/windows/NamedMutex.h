// The named mutex that the single-instance lock is made of on Windows.
#pragma once

#include <string>

enum class LockResult {
  Held,      // this process holds the name now
  Taken,     // another process holds it
  Unusable,  // no lock to be had: another kind of object has the name, or it cannot be made
};

// Takes the mutex of that name for the rest of the process's life; for Unusable, why tells the
// reason.
LockResult TakeNamedMutex(const std::string& name, std::string& why);
