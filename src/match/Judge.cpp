#include "match/Judge.h"

#include "helpers/WaitForSpace.h"
#include "match/Scoring.h"
#include "match/Views.h"
#include "platform/Platform.h"
#include "screens/JudgementScreen.h"
#include "state/GameState.h"

void JudgeQuestion(GameState& g, Platform& io) {
  const QuestionResult result = ScoreQuestion(g.correctChoice, g.playerAnswer, g.cpuAnswer, g.gainedPoints, g.cpuName);
  CreditQuestion(result, g.correctCount, g.score);
  DrawJudgement(io.Window(), PanelOf(g), TallyOf(g), result);
  WaitForSpace(io);
}
