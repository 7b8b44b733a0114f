// Dealing a match's questions and showing each one.
#pragma once

struct GameState;
class Platform;

// A new question order for the whole question table, from the game's generator.
void ShuffleQuestionOrder(GameState& g, Platform& io);

// Deals the choices of question `g.questionNo`, clears the points of the last one and draws
// the question screen.
void PrepareQuestion(GameState& g, Platform& io);
