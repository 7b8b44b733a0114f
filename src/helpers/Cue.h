// The sound cues of the extras mode: the match decides which one is due, CueSound plays it.
#pragma once

enum class Cue {
  AnswerTaken,  // the player's answer key was taken
  Correct,      // the judgement: the player's answer was right
  Wrong,        // the judgement: a wrong answer
  TimeOut,      // the judgement: no answer before the time ran out
  Tick,         // each of the answer window's last three seconds begins, while unanswered
  Flourish,     // the final results: the player ranks first
};
