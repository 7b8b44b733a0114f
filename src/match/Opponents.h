// The opponents' answers: planned before the answer window, revealed as their moments come.
#pragma once

#include <cstdint>
#include <string>

struct GameState;
class Platform;
class Random;

// When an opponent answers (milliseconds into the window) and which choice it gives.
struct OpponentPlan {
  int32_t answerTime = 0;
  int16_t answer = 0;
};

// The opponent's skill in a category: the digit at that place of its skill text, or 0 where the
// text has no digit there.
int SkillIn(const std::string& skill, int category);

// Plans one opponent's answer, drawing r1, r2 only when the time comes out below 1 s, r3, and
// r4 only when the roll fails.
OpponentPlan PlanOpponent(int16_t speed, int skill, int16_t correctChoice, Random& rng);

void PlanOpponentAnswers(GameState& g, Platform& io);
void RevealOpponentAnswers(GameState& g, Platform& io);
