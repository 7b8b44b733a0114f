#include "match/ExtrasMatch.h"

#include "match/ExtrasPlay.h"
#include "match/RecordRules.h"
#include "state/GameState.h"

void StartExtrasMatch(GameState& g, ExtrasPlay& x) {
  x.asked.clear();
  x.bestBeaten = false;
  if (x.Has(&Extras::noRepeats)) g.questionOrder = UnseenFirst(g.questionOrder, x.Record().seen);
}

void NoteAskedQuestion(const GameState& g, const QuestionResult& result, ExtrasPlay& x) {
  AskedQuestion q;
  q.row = g.questionOrder[static_cast<size_t>(g.questionNo)];
  const auto row = static_cast<size_t>(q.row);
  q.category = g.quizCategory[row];
  q.question = g.quizQuestion[row];
  q.choices = g.choiceText;
  q.correctChoice = g.correctChoice;
  q.correctText = g.choiceText[static_cast<size_t>(g.correctChoice)];
  q.playerAnswer = g.playerAnswer;
  q.correct = result.correct[PLAYER];
  q.points = result.points[PLAYER];
  x.asked.push_back(std::move(q));
}

void KeepMatchRecords(const GameState& g, const Ranking& ranking, ExtrasPlay& x) {
  const bool figures = x.Has(&Extras::records);
  const bool seen = x.Has(&Extras::noRepeats);
  if (!figures && !seen) return;
  // Another game of this user may have added its matches since these records were read: the
  // keeper adds this one to the records as they are kept now.
  const auto add = [&](Records& records) {
    FileRecord& record = records[x.quizId];
    record.file = g.quizFile;
    if (figures) {
      MatchOutcome outcome;
      outcome.score = g.score[PLAYER];
      for (size_t r = 0; r < ranking.size(); ++r) {
        if (ranking[r].participant == PLAYER) outcome.place = static_cast<int>(r) + 1;
      }
      outcome.asked = x.asked;
      x.bestBefore = record.best;
      x.bestBeaten = AddMatchFigures(record, outcome, x.keeper ? x.keeper->Today() : "");
    }
    if (seen) AddSeenQuestions(record, x.asked, QuizRows(g));
  };
  if (x.keeper) {
    x.keeper->KeepRecords(x.records, add);
  } else {
    add(x.records);
  }
}
