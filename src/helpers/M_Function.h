// M_Function (Wait, AppPath): the timed wait and the program's own directory.
#pragma once

#include <cstdint>
#include <string>

class Platform;

// Busy-waits until the tick counter has moved on by at least `milliseconds`, pumping window
// events after every tick reading. Zero or a negative count returns at once.
void Wait(Platform& io, int32_t milliseconds);

// The directory of the running executable, ending in exactly one "/"; empty when the system
// cannot tell (Linux without /proc).
std::string AppPath();
// The same rule applied to a directory the platform reported.
std::string WithTrailingSeparator(const std::string& dir);
