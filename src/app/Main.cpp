#include "helpers/M_Function.h"
#include "match/PlayMatch.h"
#include "match/modCpuData.h"
#include "quiz/modQuizdata.h"
#include "shell/GameState.h"
#include "shell/Platform.h"
#include "shell/modProg.h"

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

void Form_QueryUnload(Platform& io, int16_t& cancel, int16_t unloadMode) {
  (void)cancel;  // the window is never kept open
  if (unloadMode != 1) io.EndProcess();
}
