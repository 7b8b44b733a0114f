#pragma once

#include <string>

// Takes the per-user lock that only one running game may hold, for the rest of the process's
// life. False when another instance holds it. The kernel drops the lock when the process ends,
// however it ends, so a crash never blocks the next start. When no usable lock can be had the
// game plays without one and says so on stderr.
bool AcquireSingleInstanceLock();

enum class LockResult {
  Held,      // this process holds the lock now
  Taken,     // another process holds it
  Unusable,  // no lock to be had: it cannot be opened, or it is no regular file of this user
};

// Takes the lock at path; for Unusable, why tells the reason.
LockResult LockFile(const std::string& path, std::string& why);
