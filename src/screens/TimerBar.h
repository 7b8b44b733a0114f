// The time bar right of "TIME:" in the header of the question screen.
#pragma once

#include <cstdint>

class Canvas;
class Platform;

// Redraws the bar for `elapsed` milliseconds of the answer window and refreshes the window. In
// the last three seconds of the extras mode (`lastSeconds`) the bar is yellow, else cyan.
void PaintTimerBar(Platform& io, int32_t elapsed, bool lastSeconds = false);

// Clears the bar once the answer window has closed.
void ClearTimerBar(Canvas& w);
