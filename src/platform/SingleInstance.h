#pragma once

// Takes the per-user lock that only one running game may hold, for the rest of the process's
// life. False when another instance holds it. The kernel drops the lock when the process ends,
// however it ends, so a crash never blocks the next start.
bool AcquireSingleInstanceLock();
