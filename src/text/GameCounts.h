// The counts that the rules, the screens, the question file and the tool share.
#pragma once

#include <cstddef>

// Every question has this many choices, answered with the digit keys 1 to kChoiceCount.
inline constexpr size_t kChoiceCount = 4;

// Four computer opponents (participants 0 to 3) and the player (participant 4).
inline constexpr size_t kOpponentCount = 4;
inline constexpr size_t kParticipantCount = kOpponentCount + 1;

// Every match asks this many questions, so a question file needs at least as many.
inline constexpr int kQuestionsPerMatch = 10;

// Question categories run from 0 to kCategoryCount - 1; each opponent has one skill digit per
// category.
inline constexpr int kCategoryCount = 6;
