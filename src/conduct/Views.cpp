/*
 * Copies the parts of GameState that the screens draw into the small structs they take.
 */
#include "conduct/Views.h"

#include "state/GameState.h"

PlayerTally TallyOf(const GameState& g) { return {g.score[PLAYER], g.correctCount[PLAYER]}; }

QuestionHeader HeaderOf(const GameState& g) { return {g.questionNo, TallyOf(g)}; }

PanelRows PanelOf(const GameState& g) {
  PanelRows rows;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows beyond the roster get an empty name.
    rows[i].name = i < g.cpuName.size() ? g.cpuName[i] : std::string();
    rows[i].answered = g.cpuAnswered[i] == TRUE_FLAG;
    rows[i].answer = g.cpuAnswer[i];
  }
  return rows;
}
