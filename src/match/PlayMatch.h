// One match: ten questions with their ten-second answer windows, then the results.
#pragma once

#include "text/GameCounts.h"

struct GameState;
class Platform;

void PlayMatch(GameState& g, Platform& io);
void PollPlayerAnswer(GameState& g, Platform& io);
void DrawTimerBar(GameState& g, Platform& io);
