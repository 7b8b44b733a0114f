// The review's pages: 0 is the list of the match, 1 to n its questions one by one.
#pragma once

#include <cstddef>

// The list and one page per question.
inline int ReviewPageCount(size_t questions) { return static_cast<int>(questions) + 1; }

// The page that turning by `step` (-1 back, +1 on) from `page` leads to, of `pages` in all: the
// first and the last page stay where they are rather than wrap round.
int TurnReviewPage(int page, int pages, int step);
