#include "match/Roster.h"

#include "state/GameState.h"

void LoadOpponents(GameState& g) {
  // Skill digits by category 0 to 5; each point of speed answers 1000 ms sooner.
  AddOpponent(g, 0, 5, "太郎", "351342");
  AddOpponent(g, 1, 3, "次郎", "325535");
  AddOpponent(g, 2, 2, "三郎", "333423");
  AddOpponent(g, 3, 4, "四郎", "344211");
}

void AddOpponent(GameState& g, int16_t index, int16_t speed, const std::string& name,
                 const std::string& skill) {
  const auto rows = static_cast<size_t>(index) + 1;
  if (g.cpuName.size() < rows) {
    g.cpuName.resize(rows);
    g.cpuSkill.resize(rows);
    g.cpuSpeed.resize(rows);
  }
  g.cpuName[rows - 1] = name;
  g.cpuSkill[rows - 1] = skill;
  g.cpuSpeed[rows - 1] = speed;
}
