// Reads a question file as the game does and lists every problem an author should fix.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Writes one line per problem ("FILE:LINE: エラー: ..." or "... 警告: ...") and a summary.
// Returns the number of errors: faults that stop the game at start-up or during a match.
int CheckQuizFile(const std::string& path, uint16_t key, std::ostream& out);

// Writes, for every question that can be read, one JSON line: its line in the file, where the
// question screen's measured wrap starts a new line (character indexes of the text, break marks
// counted) and the text, {"line":3,"wraps":[27],"question":"…"}. For tools/quizdata/phrase-wraps,
// which tells where a wrap splits a phrase. Fails when the game's font cannot be found.
int ListWraps(const std::string& path, uint16_t key, std::ostream& out);
