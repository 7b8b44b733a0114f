// One match: ten questions with their ten-second answer windows, then the results.
#pragma once

#include <cstdint>

#include "text/GameCounts.h"

struct ExtrasPlay;
struct GameState;
class Platform;

// `x` is the extras mode's state; null (or the mode off) plays the plain game.
void PlayMatch(GameState& g, Platform& io, ExtrasPlay* x = nullptr);
void PollPlayerAnswer(GameState& g, Platform& io, ExtrasPlay* x = nullptr);
// Returns the elapsed time that it drew, which the extras mode's tick goes by.
int32_t DrawTimerBar(GameState& g, Platform& io, ExtrasPlay* x = nullptr);
