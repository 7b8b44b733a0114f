/*
 * Ends a question: scores every answer, credits it to the tallies, draws the judgement and waits.
 * The extras mode adds its note, the correct answer and a cue in between.
 */
#include "conduct/Judge.h"

#include "conduct/ExtrasSounds.h"
#include "conduct/ExtrasWaits.h"
#include "conduct/Views.h"
#include "match/Cues.h"
#include "match/ExtrasMatch.h"
#include "match/ExtrasPlay.h"
#include "match/Scoring.h"
#include "platform/Platform.h"
#include "screens/JudgementScreen.h"
#include "state/GameState.h"

void JudgeQuestion(GameState& g, Platform& io, ExtrasPlay* x) {
  const QuestionResult result =
      ScoreQuestion(g.correctChoice, g.playerAnswer, g.cpuAnswer, g.gainedPoints, g.cpuName);
  // Crediting comes before drawing, so the tally on the judgement screen already includes this
  // question.
  CreditQuestion(result, g.correctCount, g.score);
  DrawJudgement(io.Window(), PanelOf(g), TallyOf(g), result);
  if (x && x->On()) {
    NoteAskedQuestion(g, result, *x);
    if (x->Has(&Extras::correctAnswer)) {
      DrawCorrectAnswer(io.Window(), g.correctChoice, g.choiceText[static_cast<size_t>(g.correctChoice)]);
    }
    PlayCue(io, x, JudgementCue(result));
  }
  WaitToGoOn(io, x);
}
