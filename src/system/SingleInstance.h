// Only one game runs per user and display session; a later start brings that game's window to
// the front instead of opening its own.
#pragma once

#include <string>

// Takes the lock that only one running game of this user on this display may hold, for the rest
// of the process's life. False when another game holds it. The system frees the lock when the
// process ends, however it ends, and nothing is left behind. When no usable lock can be had the
// game plays without one and says so on stderr.
bool AcquireSingleInstanceLock();

// After AcquireSingleInstanceLock said false: asks the game that holds the lock to bring its
// window to the front. Neither waits nor says anything.
void TellRunningGameToComeToFront();

// In the game that holds the lock: true when a later start has asked for the window to come to
// the front since the previous call. Never waits; the event pump calls it.
bool ToldToComeToFront();

// `wake` (null: none) is called, from another thread, when such a request comes, so that an
// event pump that sleeps until the next event wakes up and sees it.
void SetComeToFrontWakeUp(void (*wake)());

// In the game that holds the lock: leaves a note of what it plays (`what`, a short text), which
// later starts read with RunningGameNote, for the rest of the process's life.
void LeaveRunningGameNote(const std::string& what);

// After AcquireSingleInstanceLock said false: the running game's note, waiting a moment for a
// game that has only just taken the lock; empty when it has left none, or where the system keeps
// no notes (Linux and the browser).
std::string RunningGameNote();
