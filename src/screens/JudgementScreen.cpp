#include "screens/JudgementScreen.h"

#include "platform/Canvas.h"
#include "screens/FitText.h"
#include "screens/QuestionScreen.h"
#include "text/Text.h"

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
  w.PrintAt(8, 272, kNextPrompt);
}

void DrawCorrectChoice(Canvas& w, int16_t correctChoice, const std::string& correctText) {
  const int16_t y = ChoiceY(correctChoice);
  // The white line is cleared inside the box first, so that no white edge stays around the green.
  w.FillBox(kChoiceX, y, kChoicesBoxRight - 1, y + 23, Colour::Black);
  w.SetTextStyle(16, Colour::Green);
  const int signX = kChoicesBoxRight - 4 - w.TextWidth(kCorrectSign);
  // A choice long enough to run under the mark is cut short of it; the line below the choices
  // shows it whole.
  w.PrintAt(kChoiceX, y, FitText(w, ChoiceLine(correctChoice, correctText), signX - 4 - kChoiceX));
  w.PrintAt(static_cast<int16_t>(signX), y, kCorrectSign);
}

void DrawCorrectAnswer(Canvas& w, int16_t correctChoice, const std::string& correctText) {
  DrawCorrectChoice(w, correctChoice, correctText);
  // The line comes above the prompt, so that it is read before Space is pressed.
  w.FillBox(0, kCorrectLineY, 639, 319, Colour::Black);
  w.SetTextStyle(14, Colour::Green);
  const std::string line = "正解：［" + ToWide(static_cast<long>(correctChoice) + 1) + "］" + correctText;
  w.PrintAt(8, kCorrectLineY, FitText(w, line, 640 - 2 * 8));
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(8, kPromptBelowY, kNextPrompt);
}
