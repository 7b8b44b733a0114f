#include "match/Opponents.h"

#include <cmath>

#include "match/Deck.h"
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

std::array<OpponentPlan, kOpponentCount> PlanOpponents(const GameState& g, Random& rng) {
  const int row = g.questionOrder[static_cast<size_t>(g.questionNo)];
  const int c = g.quizCategory[static_cast<size_t>(row)];
  if (c < 0) {
    throw GameError(std::string(kQuizFileFault) + "\n" + RecordPlace(g, row) + "分類 " + std::to_string(c) +
                    " は負の数です。分類は " + CategoryRangeText() + " で書いてください。");
  }
  std::array<OpponentPlan, kOpponentCount> plans;
  for (size_t i = 0; i < kOpponentCount; ++i) {
    plans[i] = PlanOpponent(g.cpuSpeed[i], SkillIn(g.cpuSkill[i], c), g.correctChoice, rng);
  }
  return plans;
}

std::vector<size_t> OpponentsDue(const GameState& g, int32_t elapsed) {
  std::vector<size_t> due;
  for (size_t i = 0; i < kOpponentCount; ++i) {
    if (g.cpuAnswered[i] == FALSE_FLAG && elapsed >= g.cpuAnswerTime[i]) due.push_back(i);
  }
  return due;
}

std::vector<size_t> OpponentsMissed(const GameState& g, int32_t lastLook, int32_t closedAt) {
  if (closedAt - lastLook <= kStalledMs) return {};
  return OpponentsDue(g, kAnswerWindowMs);
}
