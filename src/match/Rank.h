// The final ranking of the five participants by score.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Ranking.h"

// The opponents in roster order, then the player, sorted by score, higher first, the way the
// game has always sorted: equal scores may change places.
Ranking RankParticipants(const std::vector<std::string>& cpuName,
                         const std::array<int16_t, kParticipantCount>& score,
                         const std::array<int16_t, kParticipantCount>& correctCount);
