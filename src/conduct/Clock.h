// Time within the answer window, read from the platform's clock.
#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "state/GameState.h"

// Milliseconds since the answer window opened, from a fresh tick reading. The unsigned
// difference stays right when the tick counter wraps during a question.
inline int32_t Elapsed(const GameState& g, Platform& io) {
  return static_cast<int32_t>(io.GetTickCount() - static_cast<uint32_t>(g.questionStart));
}
