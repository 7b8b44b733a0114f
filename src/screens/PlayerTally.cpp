#include "screens/PlayerTally.h"

#include "platform/Canvas.h"
#include "text/Text.h"

void DrawPlayerTally(Canvas& w, PlayerTally tally) {
  w.PrintAt(96, 4, "得点：" + NumberField(tally.score, 3));
  w.PrintAt(236, 4, "正解数：" + NumberField(tally.correctCount, 2));
}
