#include "match/Rank.h"

#include <utility>

#include "state/GameState.h"

Ranking RankParticipants(const std::vector<std::string>& cpuName,
                         const std::array<int16_t, kParticipantCount>& score,
                         const std::array<int16_t, kParticipantCount>& correctCount) {
  Ranking rows;
  for (size_t p = 0; p < kParticipantCount; ++p) {
    const bool player = p == static_cast<size_t>(PLAYER);
    const std::string name = player ? kPlayerName : (p < cpuName.size() ? cpuName[p] : std::string());
    rows[p] = {static_cast<int>(p), name, score[p], correctCount[p]};
  }
  // Higher scores first. An exchange moves the displaced row past the rows between, so equal
  // scores do not keep roster order; the game has always ranked this way.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    for (size_t j = i + 1; j < rows.size(); ++j) {
      if (rows[i].score < rows[j].score) std::swap(rows[i], rows[j]);
    }
  }
  return rows;
}
