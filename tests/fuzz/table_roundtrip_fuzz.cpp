// Arbitrary bytes as a question table: whatever `encode` accepts must read back through the
// game's reader and `decode` as the very same lines.
#include <cstdlib>
#include <sstream>
#include <vector>

#include "MemFile.h"
#include "quiz/QuestionFile.h"
#include "quiz/QuizKey.h"
#include "text/GameError.h"
#include "tools/quizdata/Report.h"
#include "tools/quizdata/Table.h"

namespace {

// The table's lines as `decode` writes them back: without their line ends (CR LF, a lone LF
// or a lone CR), and without the blank lines after the last question, which the reader passes
// over.
std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t contentEnd = text.find_last_not_of(" \t\r\n");
  contentEnd = contentEnd == std::string::npos ? 0 : contentEnd + 1;
  std::vector<std::string> lines;
  for (size_t start = 0; start < contentEnd;) {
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
  QuizFileReader reader(encoded);
  std::vector<QuizProblem> problems;
  RawRecord record;
  DecodedRecord decoded;
  size_t n = 0;
  while (!reader.AtEnd()) {
    if (!reader.ReadRecord(record, problems) || !DecodeRecord(record, kQuizKey, decoded, problems)) {
      std::abort();
    }
    if (n >= expected.size() ||
        TableLine(record.category, decoded.question, decoded.choices) != expected[n]) {
      std::abort();
    }
    ++n;
  }
  if (n != expected.size() || !problems.empty()) std::abort();
  return 0;
}
