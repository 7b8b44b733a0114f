// ShowResults: the final ranking once a match's ten questions are over.
#pragma once

struct GameState;
class Platform;

// Ranks the five participants by score on the final results screen and waits for Space.
void ShowResults(GameState& g, Platform& io);
