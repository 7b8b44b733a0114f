#include "screens/AnswerPanel.h"

#include "platform/Platform.h"
#include "state/GameState.h"
#include "text/Text.h"

std::string ShownAnswer(const GameState& g, int i) {
  return kBlankAnswer + ToWide(g.cpuAnswer[static_cast<size_t>(i)] + 1);
}

void DrawAnswerPanel(GameState& g, Platform& io, bool showAnswers) {
  Canvas& w = io.Window();
  if (showAnswers) w.FillBox(468, 92, 631, 215, Colour::Black);
  w.FrameBox(468, 92, 631, 215, Colour::White);
  w.PrintAt(472, 96, "他者の回答");
  for (int i = 0; i < 4; ++i) {
    // The answer is printed over the name: its leading spaces leave the name visible.
    w.PrintAt(472, AnswerRowY(i), g.cpuName[static_cast<size_t>(i)]);
    const bool shown = showAnswers && g.cpuAnswered[static_cast<size_t>(i)] == TRUE_FLAG;
    w.PrintAt(472, AnswerRowY(i), shown ? ShownAnswer(g, i) : std::string(kBlankAnswer));
  }
}
