#include "screens/TimerBar.h"

#include <cmath>

#include "platform/Platform.h"

void PaintTimerBar(Platform& io, int32_t elapsed, Colour colour) {
  // One pixel less every 50 ms: 199 at the start, 0 in the last 50 ms, and -1 (a sliver left
  // of x 436) once the ten seconds are over, until the end of the window clears it.
  const auto width = static_cast<int32_t>(std::floor((9999 - elapsed) / 50.0));
  Canvas& w = io.Window();
  ClearTimerBar(w);
  w.FillBox(436, 4, 436 + width, 23, colour);
  io.Refresh();
}

void ClearTimerBar(Canvas& w) { w.FillBox(436, 4, 636, 24, Colour::Black); }
