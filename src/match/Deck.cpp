#include "match/Deck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "match/PlayMatch.h"
#include "platform/Platform.h"
#include "quiz/Choices.h"
#include "screens/QuestionScreen.h"
#include "state/GameState.h"
#include "text/GameError.h"
#include "text/SafeText.h"

namespace {

// floor(r x range) for a draw r in [0, 1); the clamp only guards the index.
int Draw(Platform& io, int range) {
  const int value = static_cast<int>(std::floor(io.Rng().Next() * range));
  return value < range ? value : range - 1;
}

}  // namespace

std::string RecordPlace(const GameState& g, int row) {
  const auto r = static_cast<size_t>(row);
  return Visible(g.quizFile) + ":" + (r < g.quizLine.size() ? std::to_string(g.quizLine[r]) : "?") + ": ";
}

void ShuffleQuestionOrder(GameState& g, Platform& io) {
  const int rows = g.quizLast + 1;
  g.questionOrder.resize(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) g.questionOrder[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  // j comes from the whole range, not from i on as in Fisher-Yates: not every order is equally
  // likely. This is how the game has always dealt its questions.
  for (int i = 0; i < rows; ++i) {
    const int j = Draw(io, rows);
    std::swap(g.questionOrder[static_cast<size_t>(i)], g.questionOrder[static_cast<size_t>(j)]);
  }
}

void PrepareQuestion(GameState& g, Platform& io) {
  if (g.questionNo < 0 || static_cast<size_t>(g.questionNo) >= g.questionOrder.size()) {
    throw GameError("問題が足りません。1 回の対戦には " + std::to_string(kQuestionsPerMatch) +
                    " 問が必要ですが、問題ファイル " +
                    Visible(g.quizFile) + " には " + std::to_string(g.questionOrder.size()) +
                    " 問しかありません。");
  }
  const int k = g.questionOrder[static_cast<size_t>(g.questionNo)];
  const std::string& s = g.quizChoices[static_cast<size_t>(k)];

  const std::vector<std::string> pieces = SplitChoices(s);
  if (pieces.size() < kChoiceCount) {
    throw GameError("問題ファイルに誤りがあります。\n" + RecordPlace(g, k) +
                    "選択肢は「正解/誤答1/誤答2/誤答3」のように「/」で4つに区切ってください: 「" +
                    Excerpt(s) + "」");
  }
  std::copy(pieces.begin(), pieces.end(), g.choiceText.begin());
  g.choiceCorrect = {TRUE_FLAG, FALSE_FLAG, FALSE_FLAG, FALSE_FLAG};
  g.gainedPoints.fill(0);

  for (int step = 0; step < 10; ++step) {
    const int c = Draw(io, 4);
    const int d = Draw(io, 4);
    std::swap(g.choiceText[static_cast<size_t>(c)], g.choiceText[static_cast<size_t>(d)]);
    std::swap(g.choiceCorrect[static_cast<size_t>(c)], g.choiceCorrect[static_cast<size_t>(d)]);
  }
  for (int16_t i = 0; i < 4; ++i) {
    if (g.choiceCorrect[static_cast<size_t>(i)] == TRUE_FLAG) {
      g.correctChoice = i;
      break;
    }
  }
  DrawQuestion(g, io, g.quizQuestion[static_cast<size_t>(k)], g.choiceText);
}
