// Arbitrary bytes as the question file: the game loads it, then deals, plans and reveals the
// first questions of a match on the scripted platform. A fault must end in GameError, and the
// match state must stay sound whatever the file held.
#include <cstdlib>

#include "MemFile.h"
#include "ScriptedPlatform.h"
#include "conduct/Dealing.h"
#include "conduct/OpponentAnswers.h"
#include "conduct/PlayMatch.h"
#include "match/Deck.h"
#include "match/Opponents.h"
#include "match/Roster.h"
#include "quiz/QuestionFile.h"
#include "state/GameState.h"
#include "text/GameError.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void CheckOrder(const GameState& g) {
  std::vector<bool> seen(static_cast<size_t>(g.quizLast) + 1);
  Require(g.questionOrder.size() == seen.size());
  for (int16_t row : g.questionOrder) {
    Require(row >= 0 && static_cast<size_t>(row) < seen.size() && !seen[static_cast<size_t>(row)]);
    seen[static_cast<size_t>(row)] = true;
  }
}

void CheckChoices(const GameState& g) {
  int set = 0;
  for (int16_t flag : g.choiceCorrect) set += flag == TRUE_FLAG ? 1 : 0;
  Require(set == 1 && g.choiceCorrect[static_cast<size_t>(g.correctChoice)] == TRUE_FLAG);
  for (size_t i = 0; i < 4; ++i) Require(g.cpuAnswer[i] >= 0 && g.cpuAnswer[i] <= 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemFile file;
  static ScriptedPlatform& io = *new ScriptedPlatform();  // one canvas and font for every run
  const std::string& path = file.Hold(data, size);
  io.ClearLog();
  io.SetCaption("");
  io.random.Seed(size);
  GameState g;
  try {
    LoadQuizData(g, io, path);
  } catch (const GameError&) {
    return 0;
  }
  // An empty file loads as a table of no questions (quizLast -1); the match then stops.
  Require(g.quizLast >= -1 && g.quizQuestion.size() == static_cast<size_t>(g.quizLast + 1));
  LoadOpponents(g);
  try {
    ShuffleQuestionOrder(g, io);
    CheckOrder(g);
    for (g.questionNo = 0; g.questionNo < 3; ++g.questionNo) {
      PrepareQuestion(g, io);
      PlanOpponentAnswers(g, io);
      CheckChoices(g);
      g.questionStart = static_cast<int32_t>(io.GetTickCount());
      g.playerAnswer = -1;
      io.Advance(4000);
      RevealOpponentAnswers(g, io);
      io.Press(KEY_1 + g.questionNo, io.NowMs(), io.NowMs() + 1);
      PollPlayerAnswer(g, io);
      io.Advance(6000);
      DrawTimerBar(g, io);
      RevealOpponentAnswers(g, io);
    }
  } catch (const GameError&) {
  }
  return 0;
}
