// The extras mode's sound cues in a match: each is asked for only while sounds play (the mode
// on, its sounds switch on, not muted), so that otherwise no sound is asked for and no file read.
#pragma once

#include <cstdint>

#include "helpers/Cue.h"

struct ExtrasPlay;
class Platform;

// Finds the waves and opens the audio device before a match, so that the first cue in an answer
// window waits for neither.
void PrepareCues(Platform& io, ExtrasPlay* x);

// Plays the cue, if sounds play.
void PlayCue(Platform& io, ExtrasPlay* x, Cue cue);

// Plays the tick when one of the last three seconds begins in this poll cycle, which the time bar
// drew at `elapsed`, and the player has not `answered`. `lookedAt` holds the previous cycle's
// elapsed time and becomes this one's.
void PlayTickIfDue(Platform& io, ExtrasPlay* x, int32_t elapsed, int32_t& lookedAt, bool answered);
