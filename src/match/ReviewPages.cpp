#include "match/ReviewPages.h"

#include <algorithm>

int TurnReviewPage(int page, int pages, int step) { return std::clamp(page + step, 0, std::max(0, pages - 1)); }
