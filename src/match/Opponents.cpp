#include "match/Opponents.h"

#include <cmath>

#include "match/Deck.h"
#include "match/Timing.h"
#include "platform/Platform.h"
#include "screens/AnswerPanel.h"
#include "state/GameState.h"
#include "text/GameError.h"

void PlanOpponentAnswers(GameState& g, Platform& io) {
  const int row = g.questionOrder[static_cast<size_t>(g.questionNo)];
  const int c = g.quizCategory[static_cast<size_t>(row)];
  if (c < 0) {
    throw GameError("問題ファイルに誤りがあります。\n" + RecordPlace(g, row) + "分類 " +
                    std::to_string(c) + " は負の数です。分類は 0～5 で書いてください。");
  }
  for (size_t i = 0; i < 4; ++i) {
    // A category beyond the skill digits finds none and plays as skill 0.
    const std::string& skill = g.cpuSkill[i];
    const auto pos = static_cast<size_t>(c);
    const int s = pos < skill.size() && skill[pos] >= '0' && skill[pos] <= '9' ? skill[pos] - '0' : 0;
    g.cpuAnswered[i] = FALSE_FLAG;
    const double r1 = io.Rng().Next();
    g.cpuAnswerTime[i] = 13000 - 1000 * g.cpuSpeed[i] - 1500 * s -
                         static_cast<int32_t>(std::floor(1000 * r1));
    if (g.cpuAnswerTime[i] < 1000) {
      // Nobody answers within the first second.
      const double r2 = io.Rng().Next();
      g.cpuAnswerTime[i] = 1000 + static_cast<int32_t>(std::floor(500 * r2));
    }
    const int threshold = 15 * s + 20;
    const int roll = static_cast<int>(std::floor(100 * io.Rng().Next()));
    if (roll < threshold) {
      g.cpuAnswer[i] = g.correctChoice;
    } else {
      // A failed roll still picks the right choice one time in four.
      g.cpuAnswer[i] = static_cast<int16_t>(std::floor(4 * io.Rng().Next()));
    }
  }
}

void RevealOpponentAnswers(GameState& g, Platform& io) {
  const int32_t elapsed = Elapsed(g, io);
  Canvas& w = io.Window();
  for (size_t i = 0; i < 4; ++i) {
    if (g.cpuAnswered[i] != FALSE_FLAG || elapsed < g.cpuAnswerTime[i]) continue;
    w.SetTextStyle(16, Colour::White);
    const int row = static_cast<int>(i);
    if (g.playerAnswer == -1) {
      w.PrintAt(472, AnswerRowY(row), std::string(kBlankAnswer) + "★");  // hidden until the player answers
    } else {
      w.PrintAt(472, AnswerRowY(row), ShownAnswer(g, row));
    }
    g.gainedPoints[i] = PointsAt(Elapsed(g, io));  // from its own fresh tick reading
    g.cpuAnswered[i] = TRUE_FLAG;
  }
}
