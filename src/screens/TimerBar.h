// The time bar right of "TIME:" in the header of the question screen.
#pragma once

#include <cstdint>

class Canvas;
class Platform;

// Redraws the bar for `elapsed` milliseconds of the answer window and refreshes the window.
void PaintTimerBar(Platform& io, int32_t elapsed);

// Clears the bar once the answer window has closed.
void ClearTimerBar(Canvas& w);
