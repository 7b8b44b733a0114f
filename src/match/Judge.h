// JudgeQuestion: the end of every question.
#pragma once

struct GameState;
class Platform;

// Credits the correct participants, shows every answer and the result, and waits for Space.
void JudgeQuestion(GameState& g, Platform& io);
