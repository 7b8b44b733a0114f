// The opponents' answers, as values: planned before the answer window, due as their moments come.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Random.h"
#include "text/GameCounts.h"

struct GameState;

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

// Every opponent's plan for the question that `g.questionNo` points at, in roster order (the
// order of the draws). Throws a GameError that names the record when its category is negative.
std::array<OpponentPlan, kOpponentCount> PlanOpponents(const GameState& g, Random& rng);

// The opponents not yet revealed whose moment has come at `elapsed`, in roster order.
std::vector<size_t> OpponentsDue(const GameState& g, int32_t elapsed);

// The opponents whose moment came within the answer window but who were never revealed because
// the process did not run: the window's last look at them was at `lastLook` and it closed at
// `closedAt` (elapsed milliseconds), more than kStalledMs later. A window that ran on time
// misses nobody, so that whoever answers after its last look stays unshown as always.
std::vector<size_t> OpponentsMissed(const GameState& g, int32_t lastLook, int32_t closedAt);

// A cycle of the answer window takes 100 ms and a little more; a gap this long between its last
// look and its close means that the process was stopped or starved meanwhile.
inline constexpr int32_t kStalledMs = 1000;
