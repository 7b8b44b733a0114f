// The opponents' answers in the answer window: planned before it, shown as their moments come.
#pragma once

#include <cstdint>

struct GameState;
class Platform;

// Plans every opponent's answer for the question in play (the draws in roster order).
void PlanOpponentAnswers(GameState& g, Platform& io);

// Shows each opponent whose moment has come, hidden behind a star while the player has not
// answered, and gives it the points of the moment it is shown.
void RevealOpponentAnswers(GameState& g, Platform& io);

// Once the window has closed at `closedAt`, its last look having been at `lastLook`: shows the
// opponents whose moment came within it while the process was stopped, with the points of their
// own moment, so that the judgement credits only answers that the panel showed.
void RevealMissedOpponentAnswers(GameState& g, Platform& io, int32_t lastLook, int32_t closedAt);
