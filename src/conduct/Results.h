// ShowResults: the final ranking once a match's ten questions are over.
#pragma once

struct ExtrasPlay;
struct GameState;
class Platform;

// Ranks the five participants by score on the final results screen and waits for Space.
// In the extras mode it first keeps the match in the records and may mark the player's row and
// show the best score.
void ShowResults(GameState& g, Platform& io, ExtrasPlay* x = nullptr);
