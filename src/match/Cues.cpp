#include "match/Cues.h"

#include "state/GameState.h"

bool TickDue(int32_t before, int32_t now, bool answered) {
  // The ticks urge an answer; once it is given they would only tire.
  if (answered) return false;
  for (int32_t tick = kFirstTickMs; tick <= kLastTickMs; tick += 1000) {
    if (before < tick && tick <= now) return true;
  }
  return false;
}

Cue JudgementCue(const QuestionResult& result) {
  if (result.correct[PLAYER]) return Cue::Correct;
  return result.playerAnswer == -1 ? Cue::TimeOut : Cue::Wrong;
}

std::optional<Cue> ResultsCue(const Ranking& ranking) {
  // The sort gives every row its own rank, so a player level with others on top may land lower
  // and gets no flourish then; the results screen shows the same order.
  if (ranking[0].participant == PLAYER) return Cue::Flourish;
  return std::nullopt;
}
