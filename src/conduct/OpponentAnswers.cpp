#include "conduct/OpponentAnswers.h"

#include "conduct/Clock.h"
#include "match/AnswerWindow.h"
#include "match/Opponents.h"
#include "platform/Platform.h"
#include "screens/AnswerPanel.h"
#include "state/GameState.h"

namespace {

// Draws opponent `i`'s row of the answer panel as it stands once it has answered.
void ShowOpponent(const GameState& g, Platform& io, size_t i) {
  const int row = static_cast<int>(i);
  if (g.playerAnswer == -1) {
    DrawHiddenAnswer(io.Window(), row);  // hidden until the player answers
  } else {
    DrawShownAnswer(io.Window(), row, g.cpuAnswer[i]);
  }
}

}  // namespace

void PlanOpponentAnswers(GameState& g, Platform& io) {
  const auto plans = PlanOpponents(g, io.Rng());
  for (size_t i = 0; i < plans.size(); ++i) {
    g.cpuAnswered[i] = FALSE_FLAG;
    g.cpuAnswerTime[i] = plans[i].answerTime;
    g.cpuAnswer[i] = plans[i].answer;
  }
}

void RevealOpponentAnswers(GameState& g, Platform& io) {
  for (const size_t i : OpponentsDue(g, Elapsed(g, io))) {
    ShowOpponent(g, io, i);
    g.gainedPoints[i] = PointsAt(Elapsed(g, io));  // from its own fresh tick reading
    g.cpuAnswered[i] = TRUE_FLAG;
  }
}

void RevealMissedOpponentAnswers(GameState& g, Platform& io, int32_t lastLook, int32_t closedAt) {
  for (const size_t i : OpponentsMissed(g, lastLook, closedAt)) {
    ShowOpponent(g, io, i);
    g.gainedPoints[i] = PointsAt(g.cpuAnswerTime[i]);  // as if shown at its own moment
    g.cpuAnswered[i] = TRUE_FLAG;
  }
}
