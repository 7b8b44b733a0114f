#include "helpers/WaitForSpace.h"

#include "platform/Platform.h"

namespace {

// While Space is in the state that the loop counts, it is polled this often: a press that lasts
// across two polls ends the wait. Otherwise nothing can count before Space changes, which is a
// window event, so the wait sleeps until the next event, however long.
constexpr int32_t kCountingPollMs = 5;

}  // namespace

void WaitForSpace(Platform& io) { WaitForSpaceOr(io, nullptr); }

bool WaitForSpaceOr(Platform& io, const std::function<bool()>& other) {
  // Two polls that see Space up first, so that a Space still held from the screen before (or a
  // press the key query still remembers) does not count.
  for (int up = 0; up < 2;) {
    const int16_t space = io.GetAsyncKeyState(KEY_SPACE);
    if (space == 0) ++up;
    if (up == 2) {
      io.PumpEvents();  // the first poll of the presses follows at once
    } else {
      io.PumpEventsWithin(IsDownNow(space) ? kNoTimeLimit : kCountingPollMs);
    }
    if (other && other()) return false;
  }
  // Then two polls that see it down: a press must last across two polls, or two presses come.
  for (int down = 0; down < 2;) {
    const int16_t space = io.GetAsyncKeyState(KEY_SPACE);
    if (space != 0) ++down;
    if (down == 2) {
      io.PumpEvents();
    } else {
      io.PumpEventsWithin(IsDownNow(space) ? kCountingPollMs : kNoTimeLimit);
    }
    if (other && other()) return false;
  }
  return true;
}
