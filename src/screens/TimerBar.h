// The time bar right of "TIME:" in the header of the question screen.
#pragma once

#include <cstdint>

class Canvas;
class Platform;

#include "platform/Colour.h"

// Redraws the bar for `elapsed` milliseconds of the answer window and refreshes the window.
void PaintTimerBar(Platform& io, int32_t elapsed, Colour colour = Colour::Cyan);

// From this moment on the extras mode draws the bar yellow: its last three seconds.
constexpr int32_t kLastSecondsFromMs = 7000;

// Clears the bar once the answer window has closed.
void ClearTimerBar(Canvas& w);
