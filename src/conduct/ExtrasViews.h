// The extras mode's screens that the player reads at leisure: the review of a match, page by
// page, and the records of the question file in play.
#pragma once

struct ExtrasPlay;
class Platform;

// The review: the list first, then each question on a page of its own. ← and → (and clicks on
// the drawn arrows) turn the pages; Space, or a click beside the arrows, goes back to the title.
void ShowReviewPages(Platform& io, ExtrasPlay& x);

// The records screen of the question file in play, until Space or a click goes back.
void ShowRecords(Platform& io, ExtrasPlay& x);
