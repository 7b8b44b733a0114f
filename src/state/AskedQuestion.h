// One question of a match as the extras mode remembers it: for the review and the records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/GameCounts.h"

struct AskedQuestion {
  int row = 0;  // its row of the question table
  int16_t category = 0;
  std::string question;
  std::array<std::string, kChoiceCount> choices{};  // in the order shown
  int16_t correctChoice = 0;                        // 0 to 3, as shown
  std::string correctText;
  int16_t playerAnswer = -1;  // -1: the time ran out
  bool correct = false;
  int16_t points = 0;  // what the answer added to the score
};
