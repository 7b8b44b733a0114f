#pragma once

#include <string>

struct GameState;
class Platform;

// Shows every answer, credits the correct participants, prints the result and waits for Space.
void JudgeQuestion(GameState& g, Platform& io);

// Who answered correctly: "あなた、太郎さん、正解です！", or the texts for all and for none.
std::string CorrectAnswerersText(const GameState& g);
