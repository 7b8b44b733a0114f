#include "conduct/Results.h"

#include "conduct/ExtrasSounds.h"
#include "conduct/ExtrasViews.h"
#include "conduct/ExtrasWaits.h"
#include "match/Cues.h"
#include "match/ExtrasMatch.h"
#include "match/ExtrasPlay.h"
#include "match/Rank.h"
#include "platform/Platform.h"
#include "screens/ResultsScreen.h"
#include "state/GameState.h"

void ShowResults(GameState& g, Platform& io, ExtrasPlay* x) {
  const Ranking ranking = RankParticipants(g.cpuName, g.score, g.correctCount);
  if (!x || !x->On()) {
    DrawResults(io.Window(), ranking);
    WaitToGoOn(io, x);
    return;
  }
  // Kept before the screen shows, so that closing the window on it loses nothing.
  KeepMatchRecords(g, ranking, *x);
  const auto draw = [&] {
    DrawResults(io.Window(), ranking, x->Has(&Extras::playerRow));
    if (x->Has(&Extras::records)) {
      const FileRecord& r = x->Record();
      DrawRecordLine(io.Window(), x->bestBeaten, r.best, r.bestDate);
    }
    DrawResultsKeys(io.Window());
  };
  draw();
  if (const auto cue = ResultsCue(ranking)) PlayCue(io, x, *cue);
  // R shows the records and comes back here; Space or a click goes on.
  while (WaitToGoOnOrRecords(io, *x)) {
    ShowRecords(io, *x);
    draw();
  }
}
