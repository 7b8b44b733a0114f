#include "match/PlayMatch.h"

#include "helpers/M_Function.h"
#include "match/Deck.h"
#include "match/Judge.h"
#include "match/Opponents.h"
#include "match/Results.h"
#include "match/Timing.h"
#include "match/Views.h"
#include "platform/Platform.h"
#include "screens/AnswerPanel.h"
#include "screens/QuestionScreen.h"
#include "screens/TimerBar.h"
#include "state/GameState.h"

namespace {
constexpr int32_t kAnswerWindowMs = 10000;
// The key-release wait wakes on a key coming up; this slow look is only a safety net.
constexpr int32_t kReleaseLookMs = 100;
}  // namespace

void PlayMatch(GameState& g, Platform& io) {
  ShuffleQuestionOrder(g, io);
  g.questionNo = 0;
  g.correctCount.fill(0);
  g.score.fill(0);
  do {
    PrepareQuestion(g, io);
    PlanOpponentAnswers(g, io);
    // Wait until the answer keys are released. This wait pumps no events: the window does not
    // respond while a key is held (a close takes effect after the release). While a key is down
    // it sleeps until a key comes up, looking again at least every kReleaseLookMs.
    for (int32_t key = KEY_1; key < KEY_1 + static_cast<int32_t>(kChoiceCount); ++key) {
      for (int16_t state = io.GetAsyncKeyState(key); state != 0; state = io.GetAsyncKeyState(key)) {
        if (IsDownNow(state)) io.SleepUntilKeyUp(kReleaseLookMs);
      }
    }
    g.questionStart = static_cast<int32_t>(io.GetTickCount());
    g.playerAnswer = -1;
    // The window always runs its full ten seconds, answered or not.
    do {
      if (g.playerAnswer == -1) PollPlayerAnswer(g, io);
      DrawTimerBar(g, io);
      RevealOpponentAnswers(g, io);
      io.PumpEvents();  // what is pending; the wait that follows does the waiting
      Wait(io, 100);
    } while (Elapsed(g, io) <= kAnswerWindowMs);
    ClearTimerBar(io.Window());
    JudgeQuestion(g, io);
    ++g.questionNo;
  } while (g.questionNo < kQuestionsPerMatch);
  ShowResults(g, io);
}

void PollPlayerAnswer(GameState& g, Platform& io) {
  for (int k = 1; k <= static_cast<int>(kChoiceCount); ++k) {
    // The lower number wins when several keys are down; later keys are not queried.
    if (io.GetAsyncKeyState(KEY_1 - 1 + k) == 0) continue;
    g.playerAnswer = static_cast<int16_t>(k - 1);
    g.gainedPoints[PLAYER] = PointsAt(Elapsed(g, io));
    MarkPlayerChoice(io.Window(), g.playerAnswer);
    DrawAnswerPanel(io.Window(), PanelOf(g), true);
    return;  // the time bar of this cycle refreshes the window
  }
}

void DrawTimerBar(GameState& g, Platform& io) { PaintTimerBar(io, Elapsed(g, io)); }
