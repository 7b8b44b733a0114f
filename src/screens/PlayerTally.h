// The player's score and correct count in the header of the question screen.
#pragma once

#include <cstdint>

class Canvas;

struct PlayerTally {
  int16_t score = 0;
  int16_t correctCount = 0;
};

// "得点：" and "正解数：" with their right-aligned fields, in the current text style.
void DrawPlayerTally(Canvas& w, PlayerTally tally);
