#include "match/RecordRules.h"

#include <algorithm>
#include <limits>

namespace {

// Adds n to a count that stops at its largest value rather than wrapping.
void AddCapped(int64_t& count, int64_t n) {
  count = count > std::numeric_limits<int64_t>::max() - n ? std::numeric_limits<int64_t>::max() : count + n;
}

}  // namespace

bool AddMatchFigures(FileRecord& r, const MatchOutcome& outcome, const std::string& date) {
  AddCapped(r.matches, 1);
  if (outcome.place == 1) AddCapped(r.wins, 1);
  AddCapped(r.rankTotal, outcome.place);
  for (const AskedQuestion& q : outcome.asked) {
    CategoryTally& tally = r.categories[q.category];
    AddCapped(tally.asked, 1);
    if (q.correct) AddCapped(tally.correct, 1);
  }
  const bool beaten = r.best >= 0 && outcome.score > r.best;
  if (r.best < 0 || outcome.score > r.best) {
    r.best = outcome.score;
    r.bestDate = date;
  }
  return beaten;
}

void AddSeenQuestions(FileRecord& r, const std::vector<AskedQuestion>& asked, int rows) {
  for (const AskedQuestion& q : asked) r.seen.insert(q.row);
  // Rows beyond the file (a record from a file that has since shrunk cannot be, as the file is
  // known by its content) are not counted.
  const auto all =
      std::count_if(r.seen.begin(), r.seen.end(), [rows](int row) { return row >= 0 && row < rows; });
  if (all >= rows) r.seen.clear();
}

std::vector<int16_t> UnseenFirst(const std::vector<int16_t>& dealt, const std::set<int>& seen) {
  std::vector<int16_t> order = dealt;
  std::stable_partition(order.begin(), order.end(), [&seen](int16_t row) { return !seen.contains(row); });
  return order;
}
