#include "conduct/ExtrasSounds.h"

#include "helpers/CueSound.h"
#include "match/Cues.h"
#include "match/ExtrasPlay.h"

namespace {
// Whether the cues sound now: M may have muted them since the last one.
bool CuesPlay(const ExtrasPlay* x) { return x && x->sound && SoundsPlay(x->settings); }
}  // namespace

void PrepareCues(Platform& io, ExtrasPlay* x) {
  if (CuesPlay(x)) x->sound->Prepare(io);
}

void PlayCue(Platform& io, ExtrasPlay* x, Cue cue) {
  if (CuesPlay(x)) x->sound->Play(io, cue);
}

void PlayTickIfDue(Platform& io, ExtrasPlay* x, int32_t elapsed, int32_t& lookedAt, bool answered) {
  if (CuesPlay(x) && TickDue(lookedAt, elapsed, answered)) x->sound->Play(io, Cue::Tick);
  lookedAt = elapsed;
}
