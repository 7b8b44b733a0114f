// The extras mode's review after the results: the ten questions of the match, each with its
// correct answer, the player's answer and the points it earned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/AskedQuestion.h"

class Canvas;

// The pieces of one question's line, before they are cut to their columns.
struct ReviewLine {
  std::string number;    // "１", "１０"
  std::string verdict;   // "○", "×" or "時間切れ"
  std::string points;    // "＋８点", or empty when nothing was earned
  std::string question;  // the question's text without its break marks
  std::string answer;    // "［２］支笏湖"
};
ReviewLine ReviewLineOf(size_t index, const AskedQuestion& q);

inline int16_t ReviewRowY(size_t index) { return static_cast<int16_t>(30 + 24 * index); }

// Paints the whole screen: heading, one line per question, the way back to the title.
void DrawReview(Canvas& w, const std::vector<AskedQuestion>& asked);
