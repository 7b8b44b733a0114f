/*
 * Deals a match's question order and each question's choices from the platform's generator, stores
 * them in GameState and then draws the question.
 */
#include "conduct/Dealing.h"

#include <utility>

#include "conduct/Views.h"
#include "match/Deck.h"
#include "platform/Platform.h"
#include "screens/QuestionScreen.h"
#include "state/GameState.h"

void ShuffleQuestionOrder(GameState& g, Platform& io) {
  g.questionOrder = DealQuestionOrder(QuizRows(g), io.Rng());
}

void PrepareQuestion(GameState& g, Platform& io) {
  DealtChoices dealt = DealQuestion(g, io.Rng());
  g.choiceText = std::move(dealt.text);
  g.choiceCorrect = dealt.correct;
  g.correctChoice = dealt.correctChoice;
  g.gainedPoints.fill(0);
  // questionNo indexes the dealt order, which maps it to a row of the question table, so
  // questionNo must be below the order's size.
  const int k = g.questionOrder[static_cast<size_t>(g.questionNo)];
  DrawQuestion(io, HeaderOf(g), PanelOf(g), g.quizQuestion[static_cast<size_t>(k)], g.choiceText);
}
