// The match's question order and each question's shuffled choices, as values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/GameCounts.h"

#include "state/Random.h"

struct GameState;

// A new order of the rows 0 to rows - 1 of the question table, drawing `rows` numbers.
std::vector<int16_t> DealQuestionOrder(int rows, Random& rng);

// A question's choices in the order shown, and where the correct one went.
struct DealtChoices {
  std::array<std::string, kChoiceCount> text;
  std::array<int16_t, kChoiceCount> correct{};  // TRUE_FLAG for the correct choice only
  int16_t correctChoice = 0;
};

// Shuffles the pieces of a choices text (the correct one first) by ten random swaps, drawing
// twenty numbers. `pieces` holds kChoiceCount texts.
DealtChoices DealChoices(const std::array<std::string, kChoiceCount>& pieces, Random& rng);

// The choices of the question that `g.questionNo` points at, dealt with DealChoices. Throws a
// GameError that names the record when the question is missing or its choices text is faulty.
DealtChoices DealQuestion(const GameState& g, Random& rng);

// "FILE:LINE: " for the record behind question-table row `row`.
std::string RecordPlace(const GameState& g, int row);
