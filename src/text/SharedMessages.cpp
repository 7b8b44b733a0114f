#include "text/SharedMessages.h"

std::string CategoryRangeText() { return "0～" + std::to_string(kCategoryCount - 1); }

std::string TooFewQuestionsText(size_t count) {
  return "問題が " + std::to_string(count) + " 問しかありません。1 回の対戦には " +
         std::to_string(kQuestionsPerMatch) + " 問以上が必要です。";
}
