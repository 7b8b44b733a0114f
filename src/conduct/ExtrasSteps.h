// The steps that the extras mode adds to a match: its deal and its review screen.
#pragma once

struct ExtrasPlay;
struct GameState;
class Platform;

// The game's deal (the same draws), with the questions not seen yet first when no repeats is on.
void DealExtrasQuestionOrder(GameState& g, Platform& io, ExtrasPlay& x);

// The review screen, until Space (or a click) goes back to the title.
void ShowReview(Platform& io, ExtrasPlay& x);
