// The counts and times that the rules, the screens, the question file and the tool share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GameFacts.h"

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

// Every question stays open this long; its time bar runs down over it.
inline constexpr int32_t kAnswerWindowMs = YONTAKU_ANSWER_WINDOW_MS;

// The last three seconds of the answer window, which the extras mode marks, begin here.
inline constexpr int32_t kLastSecondsFromMs = 7000;
