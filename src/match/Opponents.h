// The opponents' answers: planned before the answer window, revealed as their moments come.
#pragma once

struct GameState;
class Platform;

void PlanOpponentAnswers(GameState& g, Platform& io);
void RevealOpponentAnswers(GameState& g, Platform& io);
// The others'-answers panel: blank (false) or with every answer shown so far (true).
void DrawAnswerPanel(GameState& g, Platform& io, bool showAnswers);
