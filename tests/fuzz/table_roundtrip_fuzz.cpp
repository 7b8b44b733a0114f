// Arbitrary bytes as a question table: whatever `encode` accepts must read back through the
// game's reader as the very same questions, and the line `decode` writes for each must read
// back as that question too.
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include "MemFile.h"
#include "quiz/QuizFileReader.h"
#include "quiz/QuizKey.h"
#include "text/GameError.h"
#include "tools/quizdata/Report.h"
#include "tools/quizdata/Table.h"

namespace {

// The rows encode accepted: the game's reader gives them back, and so does the line that decode
// writes for each, read with the same separator.
void HoldsBothWays(const std::vector<TableRow>& rows, char separator) {
  const std::string encoded = EncodeRows(rows, kQuizKey);  // must not throw once accepted
  QuizRecords records(encoded, kQuizKey);
  std::vector<QuizProblem> problems;
  QuizRecord record;
  size_t n = 0;
  while (records.Next(record, problems)) {
    if (!record.decoded || !problems.empty() || n >= rows.size()) std::abort();
    const TableRow& row = rows[n++];
    if (record.raw.category != row.category || record.text.question != row.question ||
        record.text.choices != row.choices) {
      std::abort();
    }
    const std::string line =
        TableLine(record.raw.category, record.text.question, record.text.choices, separator);
    const auto again =
        ParseTableLine(line, 1, separator, [](size_t, const std::function<std::string()>&) { std::abort(); });
    if (!again || again->question != row.question || again->choices != row.choices) std::abort();
  }
  if (n != rows.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemFile file;
  // Tab-separated through the file, as encode opens it; comma-separated as a .csv file's bytes.
  for (const char separator : {'\t', ','}) {
    std::ostringstream said;
    Report report(said, "table");
    std::vector<TableRow> rows;
    try {
      rows = separator == '\t'
                 ? ReadTable(file.Hold(data, size), report)
                 : ReadTable(std::string(reinterpret_cast<const char*>(data), size), "fuzz.csv", report);
    } catch (const GameError&) {
      continue;
    }
    if (report.errors() == 0) HoldsBothWays(rows, separator);
  }
  return 0;
}
