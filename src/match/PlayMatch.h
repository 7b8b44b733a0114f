// One match: ten questions with their ten-second answer windows, then the results.
#pragma once

struct GameState;
class Platform;

// Every match asks this many questions, so a question file needs at least as many.
constexpr int kQuestionsPerMatch = 10;

void PlayMatch(GameState& g, Platform& io);
void PollPlayerAnswer(GameState& g, Platform& io);
void DrawTimerBar(GameState& g, Platform& io);
