// Arbitrary bytes as a question file for `yontaku-quizdata check`: every fault is a line of the
// report, never a crash or a hang.
#include <sstream>

#include "MemFile.h"
#include "quiz/QuizKey.h"
#include "text/GameError.h"
#include "tools/quizdata/Check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemFile file;
  std::ostringstream report;
  try {
    CheckQuizFile(file.Hold(data, size), kQuizKey, report);
  } catch (const GameError&) {
  }
  return 0;
}
