#include "app/Main.h"

#include "helpers/M_Function.h"
#include "match/PlayMatch.h"
#include "match/Roster.h"
#include "platform/Platform.h"
#include "quiz/QuestionFile.h"
#include "screens/TitleScreen.h"
#include "state/GameState.h"

void Main(GameState& g, Platform& io, uint64_t seed) {
  io.Rng().Seed(seed);
  io.SetCaption(kCaptionTitle + kVersion + kCaptionAuthor);
  LoadQuizData(g, io, AppPath() + "quizdata.dat");
  LoadOpponents(g);
  io.Show();
  for (;;) {
    ShowTitle(io);
    PlayMatch(g, io);
  }
}
