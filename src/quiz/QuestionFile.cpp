#include "quiz/QuestionFile.h"

#include "platform/Platform.h"
#include "quiz/QuizFileReader.h"
#include "quiz/QuizKey.h"
#include "state/GameState.h"
#include "system/InputFile.h"
#include "text/GameError.h"
#include "text/SafeText.h"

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
  g.quizLast = 0;  // counts the records read so far
  g.quizFile = path;
  QuizRecords records(ReadQuizFileForGame(path), kQuizKey);
  const auto fail = [&path](const QuizProblem& p) {
    throw GameError("問題ファイルに誤りがあります。\n" + Visible(path) + ":" + std::to_string(p.line) + ": " +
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
    AddQuestion(g, record.raw.category, record.text.question, record.text.choices);
    g.quizLine.resize(static_cast<size_t>(g.quizLast) + 1);
    g.quizLine[static_cast<size_t>(g.quizLast)] = record.raw.line;
    ++g.quizLast;
  }
  --g.quizLast;  // now the index of the last row
  io.SetCaption(io.Caption() + " （収録問題数：" + std::to_string(g.quizLast + 1) + "）");
}

void AddQuestion(GameState& g, int16_t category, const std::string& question, const std::string& choices) {
  const auto rows = static_cast<size_t>(g.quizLast) + 1;
  g.quizQuestion.resize(rows);
  g.quizChoices.resize(rows);
  g.quizCategory.resize(rows);
  g.quizQuestion[rows - 1] = question;
  g.quizChoices[rows - 1] = choices;
  g.quizCategory[rows - 1] = category;
}
