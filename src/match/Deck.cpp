#include "match/Deck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quiz/Choices.h"
#include "state/GameState.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"

namespace {

// floor(r x range) for a draw r in [0, 1); the clamp only guards the index.
int Draw(Random& rng, int range) {
  const int value = static_cast<int>(std::floor(rng.Next() * range));
  return value < range ? value : range - 1;
}

}  // namespace

std::string RecordPlace(const GameState& g, int row) {
  const auto r = static_cast<size_t>(row);
  return Visible(g.quizFile) + ":" + (r < g.quizLine.size() ? std::to_string(g.quizLine[r]) : "?") + ": ";
}

std::vector<int16_t> DealQuestionOrder(int rows, Random& rng) {
  std::vector<int16_t> order(static_cast<size_t>(std::max(rows, 0)));
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int16_t>(i);
  // j comes from the whole range, not from i on as in Fisher-Yates: not every order is equally
  // likely. This is how the game has always dealt its questions.
  for (size_t i = 0; i < order.size(); ++i) {
    const int j = Draw(rng, rows);
    std::swap(order[i], order[static_cast<size_t>(j)]);
  }
  return order;
}

DealtChoices DealChoices(const std::array<std::string, kChoiceCount>& pieces, Random& rng) {
  DealtChoices dealt;
  dealt.text = pieces;
  dealt.correct.fill(FALSE_FLAG);
  dealt.correct[0] = TRUE_FLAG;
  constexpr int kChoices = static_cast<int>(kChoiceCount);
  constexpr int kSwaps = 10;  // ten swaps of two choices drawn at random, not a count of questions
  for (int step = 0; step < kSwaps; ++step) {
    const int c = Draw(rng, kChoices);
    const int d = Draw(rng, kChoices);
    std::swap(dealt.text[static_cast<size_t>(c)], dealt.text[static_cast<size_t>(d)]);
    std::swap(dealt.correct[static_cast<size_t>(c)], dealt.correct[static_cast<size_t>(d)]);
  }
  const auto found = std::find(dealt.correct.begin(), dealt.correct.end(), TRUE_FLAG);
  dealt.correctChoice = static_cast<int16_t>(found - dealt.correct.begin());
  return dealt;
}

DealtChoices DealQuestion(const GameState& g, Random& rng) {
  if (g.questionNo < 0 || static_cast<size_t>(g.questionNo) >= g.questionOrder.size()) {
    throw GameError("問題が足りません。\n" + Visible(g.quizFile) + ": " +
                    TooFewQuestionsText(g.questionOrder.size()));
  }
  const int k = g.questionOrder[static_cast<size_t>(g.questionNo)];
  const std::string& s = g.quizChoices[static_cast<size_t>(k)];

  const std::vector<std::string> pieces = SplitChoices(s);
  if (pieces.size() < kChoiceCount) {
    throw GameError(std::string(kQuizFileFault) + "\n" + RecordPlace(g, k) +
                    "選択肢は「正解/誤答1/誤答2/誤答3」のように「/」で" + std::to_string(kChoiceCount) +
                    "つに区切ってください: 「" + Excerpt(s) + "」");
  }
  std::array<std::string, kChoiceCount> inFileOrder;
  std::copy_n(pieces.begin(), kChoiceCount, inFileOrder.begin());
  return DealChoices(inFileOrder, rng);
}
