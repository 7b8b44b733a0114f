/*
 * Prepares one run of the game and then loops without end between a title screen and a match. The
 * extras title replaces the plain one only when x is given and its mode is on.
 */
#include "app/Main.h"

#include "app/ExtrasTitle.h"
#include "app/RecordsFile.h"
#include "conduct/PlayMatch.h"
#include "match/ExtrasPlay.h"
#include "match/Roster.h"
#include "platform/Platform.h"
#include "quiz/QuestionFile.h"
#include "quiz/QuizFileReader.h"
#include "screens/TitleScreen.h"
#include "state/GameState.h"

void Main(GameState& g, Platform& io, uint64_t seed, const std::string& questionFile, ExtrasPlay* x) {
  io.Rng().Seed(seed);
  io.SetCaption(Caption());
  LoadQuizData(g, io, questionFile);
  // The records know a question file by its content, wherever it lies.
  if (x) {
    // Reads the whole question file to hash its bytes, so the same content named by another path
    // shares its records.
    x->quizId = QuestionFileId(ReadQuestionFile(questionFile));
    x->quizFile = questionFile;
  }
  LoadOpponents(g);
  io.Show();
  for (;;) {
    if (x && x->On()) {
      ShowExtrasTitle(io, *x);
    } else {
      ShowTitle(io);
    }
    PlayMatch(g, io, x);
  }
}
