// The extras mode's rules for the records: a finished match added to them, and a deal that
// prefers the questions not seen yet.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "state/AskedQuestion.h"
#include "state/Records.h"

// The questions of a finished match and how the player did.
struct MatchOutcome {
  int16_t score = 0;
  int place = 1;  // 1 to 5
  std::vector<AskedQuestion> asked;
};

// Adds the match to the figures (matches, wins, best with `date`, places, categories). True
// when the score beat the best before it; the first match beats none.
bool AddMatchFigures(FileRecord& r, const MatchOutcome& outcome, const std::string& date);

// Marks the match's questions as seen; once every one of the file's `rows` questions has been
// seen, the deal starts over with none seen.
void AddSeenQuestions(FileRecord& r, const std::vector<AskedQuestion>& asked, int rows);

// The game's own deal with the questions not seen yet moved to the front, each group in the
// order the deal gave it, so that a match asks unseen ones first and fills up from seen ones.
// When every row has been seen the order is the deal's own.
std::vector<int16_t> UnseenFirst(const std::vector<int16_t>& dealt, const std::set<int>& seen);
