// Reads a question file as the game does and lists every problem an author should fix.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Writes one line per problem ("FILE:LINE: エラー: ..." or "... 警告: ...") and a summary.
// Returns the number of errors: faults that stop the game at start-up or during a match.
int CheckQuizFile(const std::string& path, uint16_t key, std::ostream& out);
