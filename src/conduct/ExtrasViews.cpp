/*
 * Runs the extras' reading screens. Each draws once, then waits in WaitForSpaceOr, whose callback
 * turns M into a mute toggle and, on the review, turns arrows and clicks into page steps.
 */
#include "conduct/ExtrasViews.h"

#include "conduct/ExtrasWaits.h"
#include "conduct/RecordFigures.h"
#include "helpers/KeyPresses.h"
#include "helpers/WaitForSpace.h"
#include "match/ExtrasPlay.h"
#include "match/ReviewPages.h"
#include "platform/Platform.h"
#include "screens/RecordsScreen.h"
#include "screens/ReviewScreen.h"

void ShowReviewPages(Platform& io, ExtrasPlay& x) {
  Canvas& w = io.Window();
  const int pages = ReviewPageCount(x.asked.size());
  int page = 0;
  // Page 0 is the list, and page n shows asked[n - 1]: page 2 shows the second question asked.
  const auto draw = [&] {
    if (page == 0) {
      DrawReview(w, x.asked);
    } else {
      DrawReviewQuestion(w, x.asked[static_cast<size_t>(page - 1)], static_cast<size_t>(page - 1));
    }
    DrawReviewFoot(w, page, pages);
  };
  draw();
  KeyPresses keys(io, {KEY_LEFT, KEY_RIGHT, KEY_M});
  io.TakeClick();  // a click on the screen before does not turn a page or leave
  WaitForSpaceOr(io, [&] {
    if (keys.Pressed(KEY_M)) x.ToggleMute();
    // ← and → pressed in the same cycle cancel out to a step of 0.
    int step = 0;
    if (keys.Pressed(KEY_LEFT)) --step;
    if (keys.Pressed(KEY_RIGHT)) ++step;
    bool leave = false;
    // A click is taken from the queue even with the pointer switch off, but then does nothing. An
    // arrow click adds its step, and a click that ReviewArrowAt maps to 0 ends the wait.
    if (const auto click = io.TakeClick(); click && x.Has(&Extras::pointer)) {
      const int arrow = ReviewArrowAt(click->x, click->y, page, pages);
      step += arrow;
      leave = arrow == 0;
    }
    const int next = TurnReviewPage(page, pages, step);
    if (next != page) {
      page = next;
      draw();  // the wait's next event pump shows it
    }
    return leave;
  });
}

void ShowRecords(Platform& io, ExtrasPlay& x) {
  DrawRecords(io.Window(), RecordsViewOf(x.Record(), x.Has(&Extras::records), x.quizFile));
  WaitToGoOn(io, &x);
}
