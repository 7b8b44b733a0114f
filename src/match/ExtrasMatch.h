// The steps that the extras mode adds to a match: the deal that avoids seen questions, the
// questions noted for the review and the records, the records kept, the review screen.
#pragma once

#include "state/QuestionResult.h"
#include "state/Ranking.h"

struct ExtrasPlay;
struct GameState;
class Platform;

// The game's deal (the same draws), with the questions not seen yet first when no repeats is on.
void DealExtrasQuestionOrder(GameState& g, Platform& io, ExtrasPlay& x);

// Notes the question just judged: for the review and the records.
void NoteAskedQuestion(const GameState& g, const QuestionResult& result, ExtrasPlay& x);

// Adds the finished match to the records of its question file and keeps them, when records or
// no repeats are on.
void KeepMatchRecords(const GameState& g, const Ranking& ranking, ExtrasPlay& x);

// The review, the list and then each question on a page of its own, until Space (or a click
// beside the arrows) goes back to the title.
void ShowReview(Platform& io, ExtrasPlay& x);
