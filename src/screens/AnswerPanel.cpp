#include "screens/AnswerPanel.h"

#include "platform/Canvas.h"
#include "text/Text.h"

std::string ShownAnswer(int16_t answer) { return kBlankAnswer + ToWide(answer + 1); }

void DrawAnswerPanel(Canvas& w, const PanelRows& rows, bool showAnswers) {
  if (showAnswers) w.FillBox(468, 92, 631, 215, Colour::Black);
  w.FrameBox(468, 92, 631, 215, Colour::White);
  w.PrintAt(472, 96, "他者の回答");
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto y = AnswerRowY(static_cast<int>(i));
    // The answer is printed over the name: its leading spaces leave the name visible.
    w.PrintAt(472, y, rows[i].name);
    const bool shown = showAnswers && rows[i].answered;
    w.PrintAt(472, y, shown ? ShownAnswer(rows[i].answer) : std::string(kBlankAnswer));
  }
}

void DrawHiddenAnswer(Canvas& w, int i) {
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(472, AnswerRowY(i), std::string(kBlankAnswer) + "★");
}

void DrawShownAnswer(Canvas& w, int i, int16_t answer) {
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(472, AnswerRowY(i), ShownAnswer(answer));
}
