// Which sound cues a question and a match produce, as values; the sound layer plays them.
#pragma once

#include <cstdint>
#include <optional>

#include "helpers/Cue.h"
#include "state/QuestionResult.h"
#include "state/Ranking.h"
#include "text/GameCounts.h"

// The ticks of the last three seconds fall on these elapsed times of the answer window: one at
// the start of each of those seconds.
inline constexpr int32_t kFirstTickMs = kLastSecondsFromMs;
inline constexpr int32_t kLastTickMs = kAnswerWindowMs - 1000;

// Whether a tick falls in the stretch of the answer window after `before` up to and including
// `now` (elapsed milliseconds): one poll cycle, so that a tick never needs a wake-up of its own.
// None once the player has answered.
bool TickDue(int32_t before, int32_t now, bool answered);

// The judgement's cue: Correct for a right answer, Wrong for a wrong one, TimeOut for none.
Cue JudgementCue(const QuestionResult& result);

// The final results' cue: the flourish when the player holds the first row, else none.
std::optional<Cue> ResultsCue(const Ranking& ranking);
