#include "screens/JudgementScreen.h"

#include "platform/Canvas.h"

void DrawJudgement(Canvas& w, const PanelRows& panel, PlayerTally tally, const QuestionResult& result) {
  w.SetTextStyle(16, Colour::White);
  DrawAnswerPanel(w, panel, true);
  // Only the score and the count are repainted; the question number and "TIME:" stay.
  w.FillBox(96, 0, 375, 24, Colour::Black);
  w.SetTextStyle(16, Colour::White);
  DrawPlayerTally(w, tally);
  w.SetTextStyle(14, Colour::White);
  w.PrintAt(8, 224, result.resultLine);
  // Who else was right, in the same style, on the free line below the result.
  w.PrintAt(8, 248, result.answerersLine);
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(8, 272, "【スペースキーで次へ】");
}
