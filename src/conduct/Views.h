// What the screens are given from the game state: plain values, never the state itself.
#pragma once

#include "screens/AnswerPanel.h"
#include "screens/PlayerTally.h"
#include "screens/QuestionScreen.h"

struct GameState;

PlayerTally TallyOf(const GameState& g);
QuestionHeader HeaderOf(const GameState& g);
// The opponents' names with their answers and whether each has been revealed.
PanelRows PanelOf(const GameState& g);
