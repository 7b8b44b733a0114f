// The extras mode's records screen: the figures of one question file and a bar chart of the
// correct rate per category.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Canvas;

// What the screen shows, worked out from the records beforehand.
struct RecordsView {
  std::string file;  // the question file's name, without its folder
  bool kept = true;  // whether the records extra is on, so that new matches are added
  int64_t matches = 0;
  int64_t wins = 0;
  int winPercent = 0;
  int64_t best = -1;  // -1 before the first match
  std::string bestDate;
  std::string averageRank;  // "2.4", one decimal
  struct Bar {
    std::string name;  // the category's name
    int64_t asked = 0;
    int64_t correct = 0;
    int percent = 0;  // the correct rate, rounded down to a whole percent
  };
  std::vector<Bar> bars;
};

// The bars, as many as the screen holds, and where the first stands.
constexpr size_t kRecordBarRows = 7;
inline int16_t RecordBarY(size_t row) { return static_cast<int16_t>(150 + 20 * row); }
// The bar of a full 100 % reaches from kRecordBarX to kRecordBarX + kRecordBarWidth.
constexpr int kRecordBarX = 120;
constexpr int kRecordBarWidth = 300;

// Paints the whole screen: heading, figures, chart and the way back.
void DrawRecords(Canvas& w, const RecordsView& view);
