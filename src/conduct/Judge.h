// JudgeQuestion: the end of every question.
#pragma once

struct ExtrasPlay;
struct GameState;
class Platform;

// Credits the correct participants, shows every answer and the result, and waits for Space.
// In the extras mode (`x` not null, the mode on) it also notes the question and may show the
// correct answer.
void JudgeQuestion(GameState& g, Platform& io, ExtrasPlay* x = nullptr);
