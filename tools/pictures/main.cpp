// Renders the game's screens with the real font into PNG files, for the README:
//   yontaku-pictures QUIZDATA OUTDIR
// It plays a match on the off-screen platform and saves the title, a question with the
// player's star and the opponents' answers, a judgement and the results; then a match in the
// extras mode, saving its judgement, results, the review's list and one of its questions, the
// records, the title and the settings screen (extras-*.png).
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <iostream>

#include "MatchDriver.h"
#include "ScriptedPlatform.h"
#include "app/ExtrasTitle.h"
#include "app/Main.h"
#include "conduct/ExtrasViews.h"
#include "conduct/PlayMatch.h"
#include "match/ExtrasPlay.h"
#include "match/Roster.h"
#include "quiz/QuestionFile.h"
#include "screens/TitleScreen.h"
#include "text/GameCounts.h"
#include "text/GameError.h"

namespace {

struct Done {};

// The records stay in memory: the pictures touch no file of the player's.
class NoFiles : public ExtrasKeeper {
 public:
  void KeepSettings(const Extras&) override {}
  void KeepRecords(Records& records, const std::function<void(Records&)>& add) override { add(records); }
  std::string Today() override { return "2026-12-13"; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: yontaku-pictures QUIZDATA OUTDIR\n";
    return 2;
  }
  const std::string out = argv[2];
  const auto save = [&](ScriptedPlatform& io, const std::string& name) {
    const auto pixels = io.Window().Pixels();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), Canvas::kWidth,
                                           Canvas::kHeight, 32, Canvas::kWidth * 4, SDL_PIXELFORMAT_RGB888);
    if (!picture || IMG_SavePNG(picture, (out + "/" + name).c_str()) != 0) {
      std::cerr << name << ": " << SDL_GetError() << "\n";
    }
    SDL_FreeSurface(picture);
  };
  try {
    GameState g;
    ScriptedPlatform io;
    io.random.Seed(20261212);
    io.SetCaption(Caption());
    LoadQuizData(g, io, argv[1]);
    LoadOpponents(g);

    io.Press(KEY_SPACE, 50, 100);
    ShowTitle(io);
    save(io, "title.png");

    // The player answers the correct choice at 2.5 s, but the wrong one in the third question.
    MatchDriver driver(g, io, [](const GameState& s) {
      const int choice =
          s.questionNo == 2 ? (s.correctChoice + 1) % static_cast<int>(kChoiceCount) : s.correctChoice;
      return MatchDriver::Answer{choice + 1, 2500, 150};
    });
    bool judged = false;
    io.onPump = [&] {
      const auto elapsed = static_cast<int32_t>(io.PeekTick() - static_cast<uint32_t>(g.questionStart));
      if (g.questionNo == 1 && g.playerAnswer != -1 && elapsed >= 6000 && elapsed < 6200) {
        save(io, "question.png");
      }
      if (g.questionNo == 2 && !judged && !io.LogWith("PrintAt(8,272,").empty()) {
        save(io, "judgement.png");
        judged = true;
      }
      if (!io.LogWith("PrintAt(128,272,").empty()) {
        save(io, "results.png");
        throw Done{};
      }
      io.ClearLog();
    };
    try {
      PlayMatch(g, io);
    } catch (const Done&) {
    }

    // The extras mode: a best to beat from an earlier match, then a match in which the player
    // misses the fourth question and lets the seventh run out.
    ScriptedPlatform xio;
    xio.random.Seed(20261213);
    NoFiles keeper;
    ExtrasPlay x;
    x.settings.on = true;
    x.keeper = &keeper;
    x.quizId = "pictures";
    x.quizFile = argv[1];
    // Records of seven earlier matches.
    FileRecord& earlier = x.Record();
    earlier.best = 72;
    earlier.bestDate = "2026-12-01";
    earlier.matches = 7;
    earlier.wins = 2;
    earlier.rankTotal = 19;
    for (int c = 0; c < kCategoryCount; ++c) earlier.categories[c] = {12 - c, 9 - c - c % 3};
    MatchDriver extrasDriver(g, xio, [](const GameState& s) {
      if (s.questionNo == 6) return MatchDriver::Answer{0};
      const int choice = s.questionNo == 3 ? (s.correctChoice + 2) % 4 : s.correctChoice;
      return MatchDriver::Answer{choice + 1, 1800 + 300 * s.questionNo, 150};
    });
    bool extrasJudged = false, extrasResults = false, reviewList = false;
    xio.onPump = [&] {
      if (g.questionNo == 3 && !extrasJudged && !xio.LogWith("PrintAt(8,296,").empty()) {
        save(xio, "extras-judgement.png");
        extrasJudged = true;
      }
      if (!extrasResults && !xio.LogWith("PrintAt(128,272,").empty()) {
        save(xio, "extras-results.png");
        extrasResults = true;
      }
      if (!reviewList && !xio.LogWith("ふ　り　か　え　り").empty()) {
        save(xio, "extras-review.png");
        reviewList = true;
        // Space no more; → four times, up to the question the player missed.
        xio.keyDown = nullptr;
        for (uint64_t k = 1; k <= 4; ++k)
          xio.Press(KEY_RIGHT, xio.NowMs() + 200 * k, xio.NowMs() + 200 * k + 40);
      }
      if (reviewList && !xio.LogWith("PrintAt(8,4,\"第4問\")").empty()) {
        save(xio, "extras-review-question.png");
        throw Done{};
      }
      xio.ClearLog();
    };
    try {
      PlayMatch(g, xio, &x);
    } catch (const Done&) {
    }
    const auto saveOnce = [&](const std::string& name, const std::function<void()>& show) {
      xio.onPump = [&] {
        save(xio, name);
        throw Done{};
      };
      try {
        show();
      } catch (const Done&) {
      }
    };
    saveOnce("extras-records.png", [&] { ShowRecords(xio, x); });
    saveOnce("extras-title.png", [&] { ShowExtrasTitle(xio, x); });
    xio.onPump = [&] {
      save(xio, "extras-settings.png");
      throw Done{};
    };
    x.settings.sounds = false;
    try {
      ShowSettings(xio, x);
    } catch (const Done&) {
    }
  } catch (const GameError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
