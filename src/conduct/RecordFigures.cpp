/*
 * Turns a FileRecord into the strings and whole percentages that the records screen draws.
 */
#include "conduct/RecordFigures.h"

#include <set>

#include "text/CategoryNames.h"
#include "text/GameCounts.h"
#include "text/SafeText.h"
#include "text/Utf8Path.h"

namespace {
// Rounds down, and gives 0 when the whole is empty: 2 wins of 3 matches give 66.
int Percent(int64_t part, int64_t whole) { return whole > 0 ? static_cast<int>(part * 100 / whole) : 0; }
}  // namespace

std::string AverageRankText(int64_t rankTotal, int64_t matches) {
  if (matches <= 0) return "-";
  // Adding matches before dividing by 2 × matches rounds half up: a total of 7 over 4 matches
  // gives (140 + 4) / 8 = 18, shown as 1.8.
  const int64_t tenths = (rankTotal * 20 + matches) / (2 * matches);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

RecordsView RecordsViewOf(const FileRecord& r, bool kept, const std::string& file) {
  RecordsView view;
  // Only the name: the folder would push it off the screen, and the records keep it whole.
  view.file = Visible(PathUtf8(Utf8Path(file.empty() ? r.file : file).filename()));
  view.kept = kept;
  view.matches = r.matches;
  view.wins = r.wins;
  view.winPercent = Percent(r.wins, r.matches);
  view.best = r.best;
  view.bestDate = r.bestDate;
  view.averageRank = AverageRankText(r.rankTotal, r.matches);
  // The set keeps the bars in ascending category number with no duplicates. Categories 0 to
  // kCategoryCount - 1 always get a bar, left at its defaults when the records lack them.
  std::set<int> categories;
  for (int c = 0; c < kCategoryCount; ++c) categories.insert(c);
  for (const auto& [category, tally] : r.categories) categories.insert(category);
  for (const int category : categories) {
    RecordsView::Bar bar;
    bar.name = CategoryName(category);
    if (const auto it = r.categories.find(category); it != r.categories.end()) {
      bar.asked = it->second.asked;
      bar.correct = it->second.correct;
      bar.percent = Percent(bar.correct, bar.asked);
    }
    view.bars.push_back(std::move(bar));
  }
  return view;
}
