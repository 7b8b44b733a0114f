#include "screens/TimerBar.h"

#include <cmath>

#include "platform/Colour.h"
#include "platform/Platform.h"
#include "text/GameCounts.h"

void PaintTimerBar(Platform& io, int32_t elapsed, bool lastSeconds) {
  // One pixel less every 50 ms: 199 at the start, 0 in the last 50 ms, and -1 (a sliver left
  // of x 436) once the ten seconds are over, until the end of the window clears it.
  const auto width = static_cast<int32_t>(std::floor((kAnswerWindowMs - 1 - elapsed) / 50.0));
  Canvas& w = io.Window();
  ClearTimerBar(w);
  w.FillBox(436, 4, 436 + width, 23, lastSeconds ? Colour::Yellow : Colour::Cyan);
  io.Refresh();
}

void ClearTimerBar(Canvas& w) { w.FillBox(436, 4, 636, 24, Colour::Black); }
