// The others'-answers panel beside the choices.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/GameCounts.h"

class Canvas;

// The answer field printed over an opponent's name: four ideographic spaces and a colon.
inline constexpr const char* kBlankAnswer = "　　　　：";

// The top of opponent i's row in the panel.
inline int16_t AnswerRowY(int i) { return static_cast<int16_t>(120 + 24 * i); }

// What one opponent's row of the panel shows.
struct PanelRow {
  std::string name;
  bool answered = false;  // the answer has been revealed during the window
  int16_t answer = 0;     // the choice 0 to 3
};
using PanelRows = std::array<PanelRow, kOpponentCount>;

// Opponent i's row with its chosen answer, as the panel shows it once the player has answered.
std::string ShownAnswer(int16_t answer);

// Blank (false), or with every revealed answer shown (true), in the current text style.
void DrawAnswerPanel(Canvas& w, const PanelRows& rows, bool showAnswers);

// One opponent's answer revealed during the window: a star while the player has not answered,
// the chosen number afterwards. Printed over the row's blank answer.
void DrawHiddenAnswer(Canvas& w, int i);
void DrawShownAnswer(Canvas& w, int i, int16_t answer);
