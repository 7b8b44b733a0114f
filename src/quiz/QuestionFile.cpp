#include "quiz/QuestionFile.h"

#include "platform/Platform.h"
#include "quiz/QuizFileReader.h"
#include "quiz/QuizKey.h"
#include "state/GameState.h"
#include "system/InputFile.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"

namespace {

std::string ReadQuizFileForGame(const std::string& path) {
  try {
    return ReadQuestionFile(path);
  } catch (const InputFileError& e) {
    if (e.kind() != InputFileError::Kind::CannotOpen) throw;
    throw GameError(std::string(e.what()) + "\n読める問題ファイルを置くか、yontaku FILE で指定してください。");
  }
}

}  // namespace

void LoadQuizData(GameState& g, Platform& io, const std::string& path) {
  g.quizFile = path;
  int rows = 0;  // the records read so far
  QuizRecords records(ReadQuizFileForGame(path), kQuizKey);
  const auto fail = [&path](const QuizProblem& p) {
    throw GameError(std::string(kQuizFileFault) + "\n" + Visible(path) + ":" + std::to_string(p.line) + ": " +
                    p.message);
  };
  std::vector<QuizProblem> problems;
  QuizRecord record;
  while (records.Next(record, problems)) {
    if (record.number > kMaxRecords) fail(TooManyRecords(record.raw.line));
    for (const auto& p : problems) {
      if (p.fatal) fail(p);
    }
    if (!record.decoded) fail({record.raw.line, "問題を読めません。"});
    g.quizLast = static_cast<int16_t>(rows);  // the index of the row that AddQuestion appends
    AddQuestion(g, record.raw.category, record.text.question, record.text.choices);
    g.quizLine.resize(static_cast<size_t>(QuizRows(g)));
    g.quizLine[static_cast<size_t>(g.quizLast)] = record.raw.line;
    ++rows;
  }
  g.quizLast = static_cast<int16_t>(rows - 1);  // -1 for a file without records
  io.SetCaption(io.Caption() + " （収録問題数：" + std::to_string(rows) + "）");
}

void AddQuestion(GameState& g, int16_t category, const std::string& question, const std::string& choices) {
  const auto rows = static_cast<size_t>(QuizRows(g));
  g.quizQuestion.resize(rows);
  g.quizChoices.resize(rows);
  g.quizCategory.resize(rows);
  g.quizQuestion[rows - 1] = question;
  g.quizChoices[rows - 1] = choices;
  g.quizCategory[rows - 1] = category;
}
