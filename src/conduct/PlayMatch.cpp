#include "conduct/PlayMatch.h"

#include "conduct/Clock.h"
#include "conduct/Dealing.h"
#include "conduct/ExtrasSounds.h"
#include "conduct/ExtrasSteps.h"
#include "conduct/ExtrasWaits.h"
#include "conduct/Judge.h"
#include "conduct/OpponentAnswers.h"
#include "conduct/Results.h"
#include "conduct/Views.h"
#include "helpers/M_Function.h"
#include "match/AnswerWindow.h"
#include "match/ExtrasPlay.h"
#include "platform/Platform.h"
#include "screens/AnswerPanel.h"
#include "screens/QuestionScreen.h"
#include "screens/TimerBar.h"
#include "state/GameState.h"

namespace {
// The key-release wait wakes on a key coming up; this slow look is only a safety net.
constexpr int32_t kReleaseLookMs = 100;

// The player's answer: the choice, its points, the star and the others' answers shown.
void TakeAnswer(GameState& g, Platform& io, int choice) {
  g.playerAnswer = static_cast<int16_t>(choice);
  g.gainedPoints[PLAYER] = PointsAt(Elapsed(g, io));
  MarkPlayerChoice(io.Window(), g.playerAnswer);
  DrawAnswerPanel(io.Window(), PanelOf(g), true);
}

}  // namespace

void PlayMatch(GameState& g, Platform& io, ExtrasPlay* x) {
  const bool extras = x && x->On();
  if (extras) {
    DealExtrasQuestionOrder(g, io, *x);
  } else {
    ShuffleQuestionOrder(g, io);
  }
  g.questionNo = 0;
  g.correctCount.fill(0);
  g.score.fill(0);
  PrepareCues(io, x);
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
    MuteKey mute(io, x);
    if (extras) io.TakeClick();  // a click from before the window answers nothing
    int32_t tickLook = 0;
    // The bar's reading of the last cycle and the reading that closed the window.
    int32_t lastLook = 0;
    int32_t closedAt = 0;
    // The window always runs its full ten seconds, answered or not.
    do {
      if (g.playerAnswer == -1) {
        PollPlayerAnswer(g, io, x);
        if (g.playerAnswer != -1) PlayCue(io, x, Cue::AnswerTaken);
      }
      // The tick goes by the bar's own tick reading: no reading more, no wake-up more. It sounds
      // only while the player has not answered.
      lastLook = DrawTimerBar(g, io, x);
      PlayTickIfDue(io, x, lastLook, tickLook, g.playerAnswer != -1);
      RevealOpponentAnswers(g, io);
      io.PumpEvents();  // what is pending; the wait that follows does the waiting
      mute.Look();
      Wait(io, 100);
    } while ((closedAt = Elapsed(g, io)) <= kAnswerWindowMs);
    ClearTimerBar(io.Window());
    RevealMissedOpponentAnswers(g, io, lastLook, closedAt);
    JudgeQuestion(g, io, x);
    ++g.questionNo;
  } while (g.questionNo < kQuestionsPerMatch);
  ShowResults(g, io, x);
  if (extras && x->Has(&Extras::review)) ShowReview(io, *x);
}

void PollPlayerAnswer(GameState& g, Platform& io, ExtrasPlay* x) {
  for (int k = 1; k <= static_cast<int>(kChoiceCount); ++k) {
    // The lower number wins when several keys are down; later keys are not queried.
    if (io.GetAsyncKeyState(KEY_1 - 1 + k) == 0) continue;
    TakeAnswer(g, io, k - 1);
    return;  // the time bar of this cycle refreshes the window
  }
  if (!x || !x->Has(&Extras::pointer)) return;
  // A click or a tap on a choice's line answers as its key would; one beside the choices, nothing.
  if (const auto click = io.TakeClick()) {
    const int choice = ChoiceAt(click->x, click->y);
    if (choice >= 0) TakeAnswer(g, io, choice);
  }
}

int32_t DrawTimerBar(GameState& g, Platform& io, ExtrasPlay* x) {
  const int32_t elapsed = Elapsed(g, io);
  PaintTimerBar(io, elapsed, InLastSeconds(x && x->Has(&Extras::lastSeconds), elapsed));
  return elapsed;
}
