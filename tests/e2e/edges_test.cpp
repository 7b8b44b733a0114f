// The real game at its edges: starts that cannot work, closing at any moment, the error window
// and a held Space, a game killed outright, and keys typed while another window has the focus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
// After the test headers: Xlib defines macros (None, Bool) that they use as names.
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "ChildProcess.h"
#include "EndToEnd.h"
#include "InstanceLock.h"

namespace {

using namespace e2e;
using ::testing::HasSubstr;

void Key(Display* d, KeySym sym, bool down) {
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), down ? True : False, CurrentTime);
  XFlush(d);
}

// The game started with its environment changed in the child before it runs: for starts that
// GameProcess, which always sets DISPLAY, does not offer.
// The game run as a child with XDG_RUNTIME_DIR in `dir` and `setUp` run before it, its standard
// error in dir/stderr.txt; `argument` empty for none.
class Child : public ChildProcess {
 public:
  Child(const std::string& path, const std::string& argument, const fs::path& dir,
        const std::function<void()>& setUp)
      : ChildProcess(
            argument.empty() ? std::vector<std::string>{path} : std::vector<std::string>{path, argument},
            (dir / "stderr.txt").string(), [&] {
              setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
              setUp();
            }) {}
};

class Edges : public EndToEnd {
 protected:
  // The game copied beside a question file of `records` records (the first of the bundled
  // file), so that a match stops with a report on Space at the last judgement.
  std::string GameWithQuestions(int records) {
    fs::copy_file(GAME_PATH, dir / "yontaku");
    std::ifstream in(QUIZDATA_PATH, std::ios::binary);
    std::ofstream out(dir / "quizdata.dat", std::ios::binary);
    std::string line;
    for (int i = 0; i < records && std::getline(in, line); ++i) out << line << "\n";
    return (dir / "yontaku").string();
  }
  // Plays from the title to the judgement of the first question, answering nothing.
  void ToTheJudgement(Window w) {
    PressSpace();
    ASSERT_TRUE(WaitForScreen(w, Question, 5s));
    ASSERT_TRUE(WaitForScreen(w, Judged, 15s));
  }
  // The game's own error window once it is on screen, focused; 0 if none came.
  Window ErrorWindow(const std::function<bool()>& running) {
    const Window box = WaitForErrorWindow(d(), running);
    if (box != 0) Focus(d(), box);
    return box;
  }
};

// Starts that cannot work end with status 1 and say why, and leave nothing behind.
struct FailedStart {
  const char* name;
  std::function<void(const fs::path& dir, const std::string& display)> setUp;  // in the child
  enum { Bundled, NoFile, AFolder } file;  // the question file the game is given
  const char* says;
};

class StartsThatCannotWork : public Edges, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(StartsThatCannotWork, SayWhyAndEndWithStatusOneLeavingNothingBehind) {
  const FailedStart& c = GetParam();
  std::string path = GAME_PATH;
  std::string argument;
  if (c.file == FailedStart::NoFile) {  // a copy of the game with no question file anywhere
    fs::copy_file(GAME_PATH, dir / "yontaku");
    path = (dir / "yontaku").string();
  } else if (c.file == FailedStart::AFolder) {
    fs::create_directory(dir / "questions.dat");
    argument = (dir / "questions.dat").string();
  }
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const std::string display = x->Name();
  const fs::path folder = dir;
  Child game(path, argument, dir, [&] {
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);  // no question file of the user's own
    c.setUp(folder, display);
  });
  // Where a display exists the report also comes in a window, closed here as a player would.
  WaitFor(
      [&] {
        for (Window w : FindWindows(d(), "４択クイズプログラム")) {
          if (::Title(d(), w) == "４択クイズプログラム" && Viewable(d(), w)) RequestClose(d(), w);
        }
        return !game.Running();
      },
      15s);
  EXPECT_EQ(game.WaitExit(1s), 1) << game.Stderr();
  EXPECT_THAT(game.Stderr(), HasSubstr(c.says));
  EXPECT_TRUE(InstanceLockIsFree(x->Name()));
  for (Window w : FindWindows(d(), kCaption)) EXPECT_FALSE(Viewable(d(), w));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, StartsThatCannotWork,
    ::testing::Values(
        FailedStart{"NoDisplay",
                    [](const fs::path&, const std::string&) {
                      unsetenv("DISPLAY");
                      unsetenv("WAYLAND_DISPLAY");
                      unsetenv("SDL_VIDEODRIVER");
                    },
                    FailedStart::Bundled, "ディスプレイにつながりません"},
        FailedStart{"AWrongDisplay",
                    [](const fs::path&, const std::string&) {
                      setenv("DISPLAY", ":59999", 1);
                      unsetenv("WAYLAND_DISPLAY");
                      unsetenv("SDL_VIDEODRIVER");
                    },
                    FailedStart::Bundled, "DISPLAY=:59999"},
        FailedStart{"AnUnknownVideoDriver",
                    [](const fs::path&, const std::string& display) {
                      setenv("DISPLAY", display.c_str(), 1);
                      setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
                    },
                    FailedStart::Bundled, "nosuchdriver"},
        FailedStart{"NoJapaneseFont",
                    [](const fs::path& dir, const std::string& display) {
                      setenv("DISPLAY", display.c_str(), 1);
                      setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
                    },
                    FailedStart::Bundled, "fonts-morisawa-bizud-gothic"},
        FailedStart{"NoQuestionFile",
                    [](const fs::path&, const std::string& display) { setenv("DISPLAY", display.c_str(), 1); },
                    FailedStart::NoFile, "quizdata.dat"},
        FailedStart{"AQuestionFileThatIsAFolder",
                    [](const fs::path&, const std::string& display) { setenv("DISPLAY", display.c_str(), 1); },
                    FailedStart::AFolder, "questions.dat"}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return std::string(info.param.name); });

TEST_F(Edges, TheErrorWindowWaitsForANewPressNotTheRepeatsOfAHeldSpace) {
  auto game = Start(GameWithQuestions(1));
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  ToTheJudgement(w);
  // Space held at the judgement: the match stops (one question is too few) and the report
  // opens while Space is still down; the keyboard then repeats it.
  WaitUntilWaiting();
  Key(d(), XK_space, true);
  const Window box = ErrorWindow([&] { return game->Running(); });
  ASSERT_NE(box, 0u) << game->Stderr();
  for (int i = 0; i < 30; ++i) {
    std::this_thread::sleep_for(40ms);
    Key(d(), XK_space, true);  // what auto-repeat sends: key-downs without key-ups
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(game->Running()) << "the window closed on Space held from the judgement";
  EXPECT_TRUE(Viewable(d(), box));
  Key(d(), XK_space, false);
  WaitUntilWaiting();
  Tap(d(), XK_space);
  EXPECT_EQ(game->WaitExit(2s), 1);
  EXPECT_THAT(game->Stderr(), HasSubstr("問題が足りません"));
}

TEST_F(Edges, TheErrorWindowClosesWithItsCloseBoxWhileSpaceIsHeld) {
  auto game = Start(GameWithQuestions(1));
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  ToTheJudgement(w);
  WaitUntilWaiting();
  Key(d(), XK_space, true);
  const Window box = ErrorWindow([&] { return game->Running(); });
  ASSERT_NE(box, 0u) << game->Stderr();
  RequestClose(d(), box);
  EXPECT_EQ(game->WaitExit(2s), 1);
  Key(d(), XK_space, false);
  EXPECT_TRUE(InstanceLockIsFree(x->Name()));
}

TEST_F(Edges, ACloseRequestOnTheJudgementEndsTheGamePromptly) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  ToTheJudgement(w);
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(2s), 0);
}

TEST_F(Edges, ACloseRequestDuringTheKeyReleaseWaitTakesEffectOnceTheKeyIsUp) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  ToTheJudgement(w);
  // Key 1 held through Space: the second question is drawn and waits for its release.
  WaitUntilWaiting();
  Key(d(), XK_1, true);
  PressSpace();
  ASSERT_TRUE(WaitForScreen(
      w, [](const Picture& p) { return Question(p) && !Judged(p); }, 5s));
  RequestClose(d(), w);
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(game->Running()) << "the close took effect while the key was held";
  Key(d(), XK_1, false);
  EXPECT_EQ(game->WaitExit(2s), 0);
}

TEST_F(Edges, ACloseRequestOnTheResultsEndsTheGamePromptly) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  PressSpace();
  for (int q = 1; q <= 10; ++q) {
    ASSERT_TRUE(WaitForScreen(w, Judged, 20s)) << "question " << q;
    PressSpace();
    if (q < 10) {
      ASSERT_TRUE(WaitForScreen(
          w, [](const Picture& p) { return !Judged(p); }, 5s));
    }
  }
  ASSERT_TRUE(WaitForScreen(w, Results, 5s));
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(2s), 0);
}

// A moment of the game's life, and the signal that ends it there.
struct Ending {
  const char* name;
  enum { ReachingADisplayThatNeverAnswers, TheTitle, TheKeyReleaseWait } moment;
  int signal;
};

class SignalsEndTheGame : public Edges, public ::testing::WithParamInterface<Ending> {};

TEST_P(SignalsEndTheGame, WithinASecondAndTheLockIsFreeAfterwards) {
  const Ending& c = GetParam();
  SilentDisplay silent;
  std::unique_ptr<GameProcess> game;
  std::string display = x->Name();
  if (c.moment == Ending::ReachingADisplayThatNeverAnswers) {
    ASSERT_NE(silent.Name(), "") << "no free port for a display";
    display = silent.Name();
    game = std::make_unique<GameProcess>(*x, Launch{GAME_PATH, {}, {{"DISPLAY", display}}}, dir.string());
    ASSERT_TRUE(silent.Connected(10000)) << game->Stderr();
    std::this_thread::sleep_for(300ms);  // the game now waits for the display's answer
    ASSERT_FALSE(InstanceLockIsFree(display));
  } else {
    game = Start();
    const Window w = OnTitle();
    ASSERT_NE(w, 0u) << game->Stderr();
    if (c.moment == Ending::TheKeyReleaseWait) {
      ToTheJudgement(w);
      WaitUntilWaiting();
      Key(d(), XK_1, true);  // held through Space: the next question waits for its release
      PressSpace();
      ASSERT_TRUE(WaitForScreen(
          w, [](const Picture& p) { return Question(p) && !Judged(p); }, 5s));
      std::this_thread::sleep_for(300ms);
    }
  }
  ASSERT_TRUE(game->Running()) << game->Stderr();
  kill(game->Pid(), c.signal);
  EXPECT_EQ(game->WaitExit(1s), 128 + c.signal) << game->Stderr();
  Key(d(), XK_1, false);
  EXPECT_TRUE(InstanceLockIsFree(display));
  for (Window w : FindWindows(d(), kCaption)) EXPECT_FALSE(Viewable(d(), w));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SignalsEndTheGame,
    ::testing::Values(Ending{"TermReachingADisplay", Ending::ReachingADisplayThatNeverAnswers, SIGTERM},
                      Ending{"IntReachingADisplay", Ending::ReachingADisplayThatNeverAnswers, SIGINT},
                      Ending{"HupReachingADisplay", Ending::ReachingADisplayThatNeverAnswers, SIGHUP},
                      Ending{"TermOnTheTitle", Ending::TheTitle, SIGTERM},
                      Ending{"IntOnTheTitle", Ending::TheTitle, SIGINT},
                      Ending{"HupOnTheTitle", Ending::TheTitle, SIGHUP},
                      Ending{"TermInTheKeyReleaseWait", Ending::TheKeyReleaseWait, SIGTERM},
                      Ending{"IntInTheKeyReleaseWait", Ending::TheKeyReleaseWait, SIGINT}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(Edges, AGameKilledOutrightDoesNotStopTheNextStart) {
  auto game = Start();
  ASSERT_NE(OnTitle(), 0u) << game->Stderr();
  kill(game->Pid(), SIGKILL);
  EXPECT_EQ(game->WaitExit(2s), 128 + SIGKILL);
  auto again = Start();
  EXPECT_NE(OnTitle(), 0u) << again->Stderr();
  EXPECT_TRUE(again->Running());
}

TEST_F(Edges, KeysTypedIntoAnotherWindowDoNotAnswer) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  PressSpace();
  ASSERT_TRUE(WaitForScreen(w, Question, 5s));
  // Another program's window takes the focus; the player types the answer keys into it.
  Window other = XCreateSimpleWindow(d(), DefaultRootWindow(d()), 0, 0, 200, 100, 0, 0, 0);
  XSelectInput(d(), other, KeyPressMask);
  XMapWindow(d(), other);
  ASSERT_TRUE(WaitFor([&] { return Viewable(d(), other); }, 2s));
  Focus(d(), other);
  XSync(d(), False);
  int seen = 0;
  for (KeySym k : {XK_1, XK_2, XK_3, XK_4}) {
    Tap(d(), k);
    std::this_thread::sleep_for(300ms);
  }
  XEvent e;
  while (XCheckWindowEvent(d(), other, KeyPressMask, &e)) ++seen;
  EXPECT_EQ(seen, 4);  // the keys went to the other window
  Focus(d(), w);
  ASSERT_TRUE(WaitForScreen(w, Judged, 15s));
  // No star: the player has not answered.
  EXPECT_EQ(Grab(d(), w).Count(12, 108, 34, 200, kYellow), 0);
  XDestroyWindow(d(), other);
  XSync(d(), False);
}

}  // namespace
