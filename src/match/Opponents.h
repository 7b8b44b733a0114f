// The opponents' answers: planned before the answer window, revealed as their moments come.
#pragma once

struct GameState;
class Platform;

void PlanOpponentAnswers(GameState& g, Platform& io);
void RevealOpponentAnswers(GameState& g, Platform& io);
