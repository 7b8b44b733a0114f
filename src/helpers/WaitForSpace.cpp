#include "helpers/WaitForSpace.h"

#include "platform/Platform.h"

void WaitForSpace(Platform& io) {
  // Two polls that see Space up first, so that a Space still held from the screen before (or a
  // press the key query still remembers) does not count.
  for (int up = 0; up < 2;) {
    if (io.GetAsyncKeyState(KEY_SPACE) == 0) ++up;
    io.PumpEvents();
  }
  // Then two polls that see it down: a press must last across two polls, or two presses come.
  for (int down = 0; down < 2;) {
    if (io.GetAsyncKeyState(KEY_SPACE) != 0) ++down;
    io.PumpEvents();
  }
}
