// The match's question order and each question's shuffled choices.
#pragma once

#include <string>

struct GameState;
class Platform;

void ShuffleQuestionOrder(GameState& g, Platform& io);
void PrepareQuestion(GameState& g, Platform& io);

// "FILE:LINE: " for the record behind question-table row `row`.
std::string RecordPlace(const GameState& g, int row);
