// The screen of one question: header, wrapped question text, choices, the blank answer panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/AnswerPanel.h"
#include "screens/PlayerTally.h"
#include "text/GameCounts.h"

class Canvas;
class Platform;

// The break mark: forces a line break in a question and is never drawn.
constexpr char32_t kBreakMark = U'`';

// Choice i (0 to 3) is drawn whole on one line, "[i+1] " and its text, from x kChoiceX; the
// choices box around them ends at x kChoicesBoxRight.
constexpr int kChoiceX = 40;
constexpr int kChoicesBoxRight = 447;
inline int16_t ChoiceY(int i) { return static_cast<int16_t>(108 + 24 * i); }
std::string ChoiceLine(int i, std::string_view choice);

// The choice 0 to 3 whose line of the choices box holds the point, or -1 outside them all.
int ChoiceAt(int x, int y);

// Whether a choice, drawn in the canvas's current text style, ends inside the choices box.
bool ChoiceFits(Canvas& w, std::string_view choice);

// What the header of a question's screen shows besides the label of the time bar.
struct QuestionHeader {
  int16_t questionNo = 0;  // 0 to 9: "第1問" to "第10問"
  PlayerTally tally;
};

// Paints the whole screen of one question: the header, the question text, the choices and the
// blank answer panel with the opponents' names.
void DrawQuestion(Platform& io, const QuestionHeader& header, const PanelRows& panel,
                  const std::string& questionText, const std::array<std::string, kChoiceCount>& choices);

// The yellow star left of the choice that the player gave; leaves the text colour white.
void MarkPlayerChoice(Canvas& w, int16_t choice);

// Draws the question text from (8, 32), wrapped at x 631 and cut after two lines. Returns the
// number of characters of the text that were reached (all of them when nothing was cut). When
// `wraps` is given, it receives the index of the first character of each line that the width
// broke (not a break mark) and that is still shown.
size_t DrawQuestionText(Canvas& w, std::string_view questionText, std::vector<size_t>* wraps = nullptr);
