#include "screens/ResultsScreen.h"

#include "platform/Canvas.h"
#include "screens/ScreenTexts.h"
#include "state/GameState.h"
#include "text/Text.h"

void DrawResults(Canvas& w, const Ranking& ranking) { DrawResults(w, ranking, false); }

void DrawResults(Canvas& w, const Ranking& ranking, bool markPlayer) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(256, 24, "最　終　結　果");
  for (size_t r = 0; r < ranking.size(); ++r) {
    const auto y = static_cast<int16_t>(56 + 32 * r);
    const std::string rank = ToWide(static_cast<long>(r) + 1);
    w.SetTextColour(markPlayer && ranking[r].participant == PLAYER ? Colour::Yellow : Colour::White);
    // Two full-width texts at one point: the result's spaces leave the name visible.
    w.PrintAt(112, y, rank + "位　" + ranking[r].name);
    w.PrintAt(112, y,
              rank + "位　　　　　　" + ToWide(NumberField(ranking[r].score, 3)) + "点　" +
                  ToWide(NumberField(ranking[r].correctCount, 2)) + "問正解");
  }
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(128, 272, kBackToTitle);
}

void DrawResultsKeys(Canvas& w) {
  w.SetTextStyle(14, Colour::Green);
  w.PrintAt(16, 296, "R：成績を見る");
}

void DrawRecordLine(Canvas& w, bool bestBeaten, int64_t best, const std::string& bestDate) {
  if (best < 0) return;
  w.SetTextStyle(16, bestBeaten ? Colour::Yellow : Colour::White);
  w.PrintAt(112, kRecordLineY, BestScoreText(best, bestDate, bestBeaten));
}

std::string BestScoreText(int64_t best, const std::string& bestDate, bool beaten) {
  const std::string mark = beaten ? "自己ベスト更新！　" : "自己ベスト　";
  return mark + ToWide(std::to_string(best)) + "点（" + bestDate + "）";
}
