// M_Function (Wait, AppPath): the timed wait and the program's own directory.
#pragma once

#include <cstdint>
#include <string>

class Platform;

// Waits until the tick counter has moved on by at least `milliseconds`, pumping window events
// after every tick reading; each pump sleeps until an event or the end of the wait, so the wait
// does not keep a core busy. Zero or a negative count returns at once.
void Wait(Platform& io, int32_t milliseconds);

// The directory of the running executable, ending in exactly one "/"; empty when the system
// cannot tell (Linux without /proc).
std::string AppPath();
// The same rule applied to a folder the system reported (ExecutableFolder).
std::string WithTrailingSeparator(const std::string& dir);
