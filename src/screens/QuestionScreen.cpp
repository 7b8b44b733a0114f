#include "screens/QuestionScreen.h"

#include <cmath>

#include "platform/Platform.h"
#include "text/Text.h"

size_t DrawQuestionText(Canvas& w, std::string_view questionText, std::vector<size_t>* wraps) {
  PicMsg& msg = w.Msg();
  const std::u32string text = Utf8ToChars(questionText);
  w.SetPenX(8);
  w.SetPenY(32);
  double x = 8;
  double y = 32;
  for (size_t k = 0; k < text.size(); ++k) {
    const char32_t c = text[k];
    // Measure c on picMsg where it would stand; its right edge is compared unrounded.
    msg.SetPenX(x);
    msg.Print(c);
    const double right = msg.PenX();
    if (right > 631 || c == kBreakMark) {
      w.LineBreak();
      if (w.PenY() > 71) return k;  // the box holds two lines; the rest is cut without a mark
      if (wraps && c != kBreakMark) wraps->push_back(k);
      msg.Clear();
      y = std::round(w.PenY());
      x = 8;
    }
    if (c != kBreakMark) {
      w.SetPenX(x);
      w.SetPenY(y);
      w.Print(c);
      x = std::round(w.PenX());
    }
  }
  return text.size();
}

std::string ChoiceLine(int i, std::string_view choice) {
  // Appended in place: GCC 12 warns wrongly (its bug 105329) about a chain of `+` here.
  std::string line = "[";
  line.append(std::to_string(i + 1)).append("] ").append(choice);
  return line;
}

int ChoiceAt(int x, int y) {
  // Inside the box's frame, each line reaches from 2 pixels above its text to the next line.
  if (x <= 4 || x >= kChoicesBoxRight) return -1;
  for (int i = 0; i < static_cast<int>(kChoiceCount); ++i) {
    if (y >= ChoiceY(i) - 2 && y < ChoiceY(i) + 22) return i;
  }
  return -1;
}

bool ChoiceFits(Canvas& w, std::string_view choice) {
  // Every choice number is one digit of the same width, so the first stands for all four.
  return kChoiceX + w.TextWidth(ChoiceLine(0, choice)) <= kChoicesBoxRight;
}

void DrawQuestion(Platform& io, const QuestionHeader& header, const PanelRows& panel,
                  const std::string& questionText, const std::array<std::string, kChoiceCount>& choices) {
  Canvas& w = io.Window();
  // This screen clears with the corner (639, 319); the title and the results use (640, 320).
  w.FillBox(0, 0, 639, 319, Colour::Black);
  w.FrameBox(4, 28, 635, 77, Colour::White);
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(8, 4, "第" + std::to_string(header.questionNo + 1) + "問");
  DrawPlayerTally(w, header.tally);
  w.PrintAt(376, 4, "TIME:");
  DrawAnswerPanel(w, panel, false);
  DrawQuestionText(w, questionText);
  w.FrameBox(4, 104, kChoicesBoxRight, 207, Colour::White);
  for (int i = 0; i < static_cast<int>(kChoiceCount); ++i) {
    // A choice is drawn whole on one line; a long one runs past the box.
    w.PrintAt(kChoiceX, ChoiceY(i), ChoiceLine(i, choices[static_cast<size_t>(i)]));
  }
  io.Refresh();
}

void MarkPlayerChoice(Canvas& w, int16_t choice) {
  w.SetTextStyle(16, Colour::Yellow);
  w.PrintAt(12, ChoiceY(choice), "★");
  w.SetTextColour(Colour::White);
}
