#include "match/Results.h"

#include <array>
#include <utility>

#include "helpers/WaitForSpace.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "text/Text.h"

namespace {

struct Row {
  std::string name;
  int16_t score = 0;
  int16_t correctCount = 0;
};

}  // namespace

void ShowResults(GameState& g, Platform& io) {
  std::array<Row, 5> rows;
  for (size_t i = 0; i < 4; ++i) rows[i] = {g.cpuName[i], g.score[i], g.correctCount[i]};
  rows[4] = {"あなた", g.score[PLAYER], g.correctCount[PLAYER]};

  // Higher scores first. An exchange moves the displaced row past the rows between, so equal
  // scores do not keep roster order; the game has always ranked this way.
  for (size_t i = 0; i < 4; ++i) {
    for (size_t j = i + 1; j < 5; ++j) {
      if (rows[i].score < rows[j].score) std::swap(rows[i], rows[j]);
    }
  }

  Canvas& w = io.Window();
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(256, 24, "最　終　結　果");
  w.SetTextColour(Colour::White);
  for (size_t r = 0; r < 5; ++r) {
    const auto y = static_cast<int16_t>(56 + 32 * r);
    const std::string rank = ToWide(static_cast<long>(r) + 1);
    // Two full-width texts at one point: the result's spaces leave the name visible.
    w.PrintAt(112, y, rank + "位　" + rows[r].name);
    w.PrintAt(112, y, rank + "位　　　　　　" + ToWide(NumberField(rows[r].score, 3)) + "点　" +
                          ToWide(NumberField(rows[r].correctCount, 2)) + "問正解");
  }
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(128, 272, "【スペースキーでタイトルへ戻る】");
  WaitForSpace(io);
}
