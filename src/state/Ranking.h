// The final ranking: the rules sort it, the results screen shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/GameCounts.h"

struct RankingRow {
  // 0 to 3 for an opponent in roster order, PLAYER for the player.
  int participant = 0;
  std::string name;
  int16_t score = 0;
  int16_t correctCount = 0;
};

// Row r holds rank r + 1; every row has its own rank, even on equal scores.
using Ranking = std::array<RankingRow, kParticipantCount>;
