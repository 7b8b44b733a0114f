#include "app/Main.h"

#include "match/PlayMatch.h"
#include "match/Roster.h"
#include "platform/Platform.h"
#include "quiz/QuestionFile.h"
#include "screens/TitleScreen.h"
#include "state/GameState.h"

void Main(GameState& g, Platform& io, uint64_t seed, const std::string& questionFile) {
  io.Rng().Seed(seed);
  io.SetCaption(Caption());
  LoadQuizData(g, io, questionFile);
  LoadOpponents(g);
  io.Show();
  for (;;) {
    ShowTitle(io);
    PlayMatch(g, io);
  }
}
