// Every tab is a game of its own, with nothing to share with another: no lock is taken, and no
// later start can ask for the window to come to the front.
#include "system/SingleInstance.h"
#include "system/GameLock.h"

LockResult TakeGameLock(std::string&, LockRefusal&) { return LockResult::Held; }

void TellRunningGameToComeToFront() {}

bool ToldToComeToFront() { return false; }

void SetComeToFrontWakeUp(void (*)()) {}

void LeaveRunningGameNote(const std::string&) {}

std::string RunningGameNote() { return ""; }
