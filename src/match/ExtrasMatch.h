// What the extras mode adds to a match, as rules on its values: the deal that avoids seen
// questions, the questions noted for the review and the records, the records kept.
#pragma once

#include "state/QuestionResult.h"
#include "state/Ranking.h"

struct ExtrasPlay;
struct GameState;

// A new match after the game's deal: forgets the last match's questions, and puts the questions
// not seen yet first when no repeats is on.
void StartExtrasMatch(GameState& g, ExtrasPlay& x);

// Notes the question just judged: for the review and the records.
void NoteAskedQuestion(const GameState& g, const QuestionResult& result, ExtrasPlay& x);

// Adds the finished match to the records of its question file and keeps them, when records or
// no repeats are on.
void KeepMatchRecords(const GameState& g, const Ranking& ranking, ExtrasPlay& x);
