/*
 * Wraps the plain deal so the extras mode reuses the game's shuffle before StartExtrasMatch works
 * on it.
 */
#include "conduct/ExtrasSteps.h"

#include "conduct/Dealing.h"
#include "conduct/ExtrasViews.h"
#include "match/ExtrasMatch.h"
#include "match/ExtrasPlay.h"
#include "platform/Platform.h"

void DealExtrasQuestionOrder(GameState& g, Platform& io, ExtrasPlay& x) {
  ShuffleQuestionOrder(g, io);
  StartExtrasMatch(g, x);
}

void ShowReview(Platform& io, ExtrasPlay& x) { ShowReviewPages(io, x); }
