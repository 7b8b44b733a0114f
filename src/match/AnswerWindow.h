// What the moments of the answer window mean: the points an answer is worth, the last seconds.
#pragma once

#include <cmath>
#include <cstdint>

#include "text/GameCounts.h"

// Points for a correct answer given at `elapsed`: 11 minus the whole seconds, at most 10.
inline int16_t PointsAt(int32_t elapsed) {
  const auto points = 11 - static_cast<int32_t>(std::floor(elapsed / 1000.0));
  return static_cast<int16_t>(points > 10 ? 10 : points);
}

// Whether the time bar marks the last three seconds at `elapsed`; `marked` when the extras mode
// marks them at all.
inline bool InLastSeconds(bool marked, int32_t elapsed) { return marked && elapsed >= kLastSecondsFromMs; }
