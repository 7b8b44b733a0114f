// Messages that both the game and the question tool print, so that they say the same thing.
#pragma once

#include <cstddef>
#include <string>

#include "text/GameCounts.h"

// Whether the opponents have a skill digit for a category.
constexpr bool InCategoryRange(long category) { return category >= 0 && category < kCategoryCount; }

// The categories as the messages name them: "0～5".
std::string CategoryRangeText();

// "問題が N 問しかありません。1 回の対戦には 10 問以上が必要です。"
std::string TooFewQuestionsText(size_t count);

// The first line of every message about a faulty record of a question file.
inline constexpr const char* kQuizFileFault = "問題ファイルに誤りがあります。";
