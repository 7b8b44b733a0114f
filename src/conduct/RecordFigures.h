// The records of one question file turned into the figures that the records screen shows.
#pragma once

#include <string>

#include "screens/RecordsScreen.h"
#include "state/Records.h"

// The figures of `r`: the win rate and the correct rates rounded down to a whole percent, the
// average place to one decimal (rounded half up); a bar for every category 0 to 5 and for any
// other that the records hold, in the order of their numbers. `kept` says whether the records
// extra is on; `file` is the question file in play (the records' own name when empty).
RecordsView RecordsViewOf(const FileRecord& r, bool kept, const std::string& file);

// The average place in tenths, rounded half up: 2.4 for places summing to 12 over 5 matches.
std::string AverageRankText(int64_t rankTotal, int64_t matches);
