// The others'-answers panel beside the choices.
#pragma once

#include <cstdint>
#include <string>

struct GameState;
class Platform;

// The answer field printed over an opponent's name: four ideographic spaces and a colon.
inline constexpr const char* kBlankAnswer = "　　　　：";

// The top of opponent i's row in the panel.
inline int16_t AnswerRowY(int i) { return static_cast<int16_t>(120 + 24 * i); }

// Opponent i's row with its chosen answer, as the panel shows it once the player has answered.
std::string ShownAnswer(const GameState& g, int i);

// Blank (false) or with every answer shown so far (true).
void DrawAnswerPanel(GameState& g, Platform& io, bool showAnswers);
