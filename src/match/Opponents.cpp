#include "match/Opponents.h"

#include <cmath>

#include "match/Deck.h"
#include "match/Timing.h"
#include "platform/Platform.h"
#include "screens/AnswerPanel.h"
#include "state/GameState.h"
#include "text/GameError.h"
#include "text/SharedMessages.h"

int SkillIn(const std::string& skill, int category) {
  // A category beyond the skill digits finds none and plays as skill 0.
  const auto pos = static_cast<size_t>(category);
  return category >= 0 && pos < skill.size() && skill[pos] >= '0' && skill[pos] <= '9' ? skill[pos] - '0' : 0;
}

OpponentPlan PlanOpponent(int16_t speed, int skill, int16_t correctChoice, Random& rng) {
  OpponentPlan plan;
  const double r1 = rng.Next();
  plan.answerTime = 13000 - 1000 * speed - 1500 * skill - static_cast<int32_t>(std::floor(1000 * r1));
  if (plan.answerTime < 1000) {
    // Nobody answers within the first second.
    const double r2 = rng.Next();
    plan.answerTime = 1000 + static_cast<int32_t>(std::floor(500 * r2));
  }
  const int threshold = 15 * skill + 20;
  const int roll = static_cast<int>(std::floor(100 * rng.Next()));
  if (roll < threshold) {
    plan.answer = correctChoice;
  } else {
    // A failed roll still picks the right choice one time in four.
    plan.answer = static_cast<int16_t>(std::floor(static_cast<double>(kChoiceCount) * rng.Next()));
  }
  return plan;
}

void PlanOpponentAnswers(GameState& g, Platform& io) {
  const int row = g.questionOrder[static_cast<size_t>(g.questionNo)];
  const int c = g.quizCategory[static_cast<size_t>(row)];
  if (c < 0) {
    throw GameError("問題ファイルに誤りがあります。\n" + RecordPlace(g, row) + "分類 " + std::to_string(c) +
                    " は負の数です。分類は " + CategoryRangeText() + " で書いてください。");
  }
  for (size_t i = 0; i < kOpponentCount; ++i) {
    g.cpuAnswered[i] = FALSE_FLAG;
    const OpponentPlan plan = PlanOpponent(g.cpuSpeed[i], SkillIn(g.cpuSkill[i], c), g.correctChoice, io.Rng());
    g.cpuAnswerTime[i] = plan.answerTime;
    g.cpuAnswer[i] = plan.answer;
  }
}

void RevealOpponentAnswers(GameState& g, Platform& io) {
  const int32_t elapsed = Elapsed(g, io);
  for (size_t i = 0; i < kOpponentCount; ++i) {
    if (g.cpuAnswered[i] != FALSE_FLAG || elapsed < g.cpuAnswerTime[i]) continue;
    const int row = static_cast<int>(i);
    if (g.playerAnswer == -1) {
      DrawHiddenAnswer(io.Window(), row);  // hidden until the player answers
    } else {
      DrawShownAnswer(io.Window(), row, g.cpuAnswer[i]);
    }
    g.gainedPoints[i] = PointsAt(Elapsed(g, io));  // from its own fresh tick reading
    g.cpuAnswered[i] = TRUE_FLAG;
  }
}
