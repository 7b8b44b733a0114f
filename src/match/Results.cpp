#include "match/Results.h"

#include "helpers/WaitForSpace.h"
#include "match/Rank.h"
#include "platform/Platform.h"
#include "screens/ResultsScreen.h"
#include "state/GameState.h"

void ShowResults(GameState& g, Platform& io) {
  DrawResults(io.Window(), RankParticipants(g.cpuName, g.score, g.correctCount));
  WaitForSpace(io);
}
