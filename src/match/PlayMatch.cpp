#include "match/PlayMatch.h"

#include "helpers/M_Function.h"
#include "match/Deck.h"
#include "match/ExtrasMatch.h"
#include "match/ExtrasPlay.h"
#include "match/ExtrasSounds.h"
#include "match/ExtrasWaits.h"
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
    // The window always runs its full ten seconds, answered or not.
    do {
      if (g.playerAnswer == -1) {
        PollPlayerAnswer(g, io, x);
        if (g.playerAnswer != -1) PlayCue(io, x, Cue::AnswerTaken);
      }
      // The tick goes by the bar's own tick reading: no reading more, no wake-up more. It sounds
      // only while the player has not answered.
      PlayTickIfDue(io, x, DrawTimerBar(g, io, x), tickLook, g.playerAnswer != -1);
      RevealOpponentAnswers(g, io);
      io.PumpEvents();  // what is pending; the wait that follows does the waiting
      mute.Look();
      Wait(io, 100);
    } while (Elapsed(g, io) <= kAnswerWindowMs);
    ClearTimerBar(io.Window());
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
  const bool last = x && x->Has(&Extras::lastSeconds) && elapsed >= kLastSecondsFromMs;
  PaintTimerBar(io, elapsed, last ? Colour::Yellow : Colour::Cyan);
  return elapsed;
}
