#include "screens/ResultsScreen.h"

#include "platform/Canvas.h"
#include "text/Text.h"

void DrawResults(Canvas& w, const Ranking& ranking) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(256, 24, "最　終　結　果");
  w.SetTextColour(Colour::White);
  for (size_t r = 0; r < ranking.size(); ++r) {
    const auto y = static_cast<int16_t>(56 + 32 * r);
    const std::string rank = ToWide(static_cast<long>(r) + 1);
    // Two full-width texts at one point: the result's spaces leave the name visible.
    w.PrintAt(112, y, rank + "位　" + ranking[r].name);
    w.PrintAt(112, y, rank + "位　　　　　　" + ToWide(NumberField(ranking[r].score, 3)) + "点　" +
                          ToWide(NumberField(ranking[r].correctCount, 2)) + "問正解");
  }
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(128, 272, "【スペースキーでタイトルへ戻る】");
}
