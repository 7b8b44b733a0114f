// Arbitrary bytes as a question table: whatever `encode` accepts must read back through the
// game's reader and `decode` as the very same lines.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "MemFile.h"
#include "quiz/QuizFileReader.h"
#include "quiz/QuizKey.h"
#include "text/GameError.h"
#include "tools/quizdata/Report.h"
#include "tools/quizdata/Table.h"

namespace {

// The table's lines as `decode` writes them back: without their line ends (CR LF, a lone LF
// or a lone CR), without a leading byte-order mark, and without the lines of blanks after the
// last question, which the reader passes over (the last question's own line stays whole).
std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t first = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  const size_t last = text.find_last_not_of(" \t\r\n");
  const size_t contentEnd = last == std::string::npos || last < first
                                ? first
                                : std::min(text.size(), text.find_first_of("\r\n", last));
  std::vector<std::string> lines;
  for (size_t start = first; start < contentEnd;) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemFile file;
  std::ostringstream said;
  Report report(said, "table");
  std::vector<TableRow> rows;
  try {
    rows = ReadTable(file.Hold(data, size), report);
  } catch (const GameError&) {
    return 0;
  }
  if (report.errors() != 0) return 0;

  const std::string encoded = EncodeRows(rows, kQuizKey);  // must not throw once accepted
  const std::vector<std::string> expected = Lines(data, size);
  QuizRecords records(encoded, kQuizKey);
  std::vector<QuizProblem> problems;
  QuizRecord record;
  size_t n = 0;
  while (records.Next(record, problems)) {
    if (!record.decoded || !problems.empty()) std::abort();
    if (n >= expected.size() ||
        TableLine(record.raw.category, record.text.question, record.text.choices) != expected[n]) {
      std::abort();
    }
    ++n;
  }
  if (n != expected.size()) std::abort();
  return 0;
}
