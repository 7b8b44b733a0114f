#include "conduct/ExtrasSteps.h"

#include "conduct/Dealing.h"
#include "conduct/ExtrasWaits.h"
#include "match/ExtrasMatch.h"
#include "match/ExtrasPlay.h"
#include "platform/Platform.h"
#include "screens/ReviewScreen.h"

void DealExtrasQuestionOrder(GameState& g, Platform& io, ExtrasPlay& x) {
  ShuffleQuestionOrder(g, io);
  StartExtrasMatch(g, x);
}

void ShowReview(Platform& io, ExtrasPlay& x) {
  DrawReview(io.Window(), x.asked);
  WaitToGoOn(io, &x);
}
