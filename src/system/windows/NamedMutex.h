// The named mutex that the single-instance lock is made of on Windows.
#pragma once

#include <string>

#include "system/GameLock.h"

// Takes the mutex of that name for the rest of the process's life; for Unusable, why tells the
// reason.
LockResult TakeNamedMutex(const std::string& name, LockRefusal& why);
