// Time within the answer window.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/Platform.h"
#include "state/GameState.h"

// Milliseconds since the answer window opened, from a fresh tick reading. The unsigned
// difference stays right when the tick counter wraps during a question.
inline int32_t Elapsed(const GameState& g, Platform& io) {
  return static_cast<int32_t>(io.GetTickCount() - static_cast<uint32_t>(g.questionStart));
}

// Points for a correct answer given at `elapsed`: 11 minus the whole seconds, at most 10.
inline int16_t PointsAt(int32_t elapsed) {
  const auto points = 11 - static_cast<int32_t>(std::floor(elapsed / 1000.0));
  return static_cast<int16_t>(points > 10 ? 10 : points);
}
