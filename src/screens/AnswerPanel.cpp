#include "screens/AnswerPanel.h"

#include "platform/Canvas.h"
#include "text/Text.h"

namespace {
// The panel's heading, names and answers all start here, inside its frame.
constexpr int16_t kPanelTextX = 472;
}  // namespace

std::string ShownAnswer(int16_t answer) { return kBlankAnswer + ToWide(answer + 1); }

void DrawAnswerPanel(Canvas& w, const PanelRows& rows, bool showAnswers) {
  if (showAnswers) w.FillBox(468, 92, 631, 215, Colour::Black);
  w.FrameBox(468, 92, 631, 215, Colour::White);
  w.PrintAt(kPanelTextX, 96, "他者の回答");
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto y = AnswerRowY(static_cast<int>(i));
    // The answer is printed over the name: its leading spaces leave the name visible.
    w.PrintAt(kPanelTextX, y, rows[i].name);
    const bool shown = showAnswers && rows[i].answered;
    w.PrintAt(kPanelTextX, y, shown ? ShownAnswer(rows[i].answer) : std::string(kBlankAnswer));
  }
}

void DrawHiddenAnswer(Canvas& w, int i) {
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(kPanelTextX, AnswerRowY(i), std::string(kBlankAnswer) + "★");
}

void DrawShownAnswer(Canvas& w, int i, int16_t answer) {
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(kPanelTextX, AnswerRowY(i), ShownAnswer(answer));
}
