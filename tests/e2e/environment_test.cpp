// The real game started where its surroundings fall short: closed standard streams, few files or
// little memory left to it, a screen whose colour depth SDL cannot draw on or that is smaller
// than the window, and a question file named on the command line that is not there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
// After the test headers: Xlib defines macros (None, Bool) that they use as names.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "ChildProcess.h"
#include "EndToEnd.h"
#include "InstanceLock.h"

namespace {

using namespace e2e;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

// How the game is started.
struct Surroundings {
  std::vector<std::string> args = {};
  rlim_t openFiles = 0;          // the limit of open files (ulimit -n); 0: unchanged
  rlim_t memoryBytes = 0;        // the limit of address space (ulimit -v); 0: unchanged
  std::vector<int> closed = {};  // standard streams closed at the start (`>&- 2>&-`: 1 and 2)
};

// The game on a display, started as a shell would start it with those limits: nothing of the
// test's own (its X connection) is passed on.
class Game : public ChildProcess {
 public:
  Game(const XServer& x, const fs::path& dir, const Surroundings& s)
      : ChildProcess(Arguments(s), (dir / "stderr.txt").string(), SetUp(x, dir, s)) {}

 private:
  // What the child does before the game: the strings are made here, before the fork.
  static std::function<void()> SetUp(const XServer& x, const fs::path& dir, const Surroundings& s) {
    return [display = x.Name(), runtime = dir.string(), data = (dir / "data").string(), s] {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      setenv("XDG_DATA_HOME", data.c_str(), 1);
      close_range(3, ~0U, 0);
      for (const int fd : s.closed) close(fd);
      if (s.openFiles != 0) {
        const rlimit files{s.openFiles, s.openFiles};
        setrlimit(RLIMIT_NOFILE, &files);
      }
      if (s.memoryBytes != 0) {
        const rlimit memory{s.memoryBytes, s.memoryBytes};
        setrlimit(RLIMIT_AS, &memory);
      }
    };
  }
  static std::vector<std::string> Arguments(const Surroundings& s) {
    std::vector<std::string> argv{GAME_PATH};
    argv.insert(argv.end(), s.args.begin(), s.args.end());
    return argv;
  }
};

// The game's window on the display once it is on screen; 0 when the game ended first or none
// came. Error windows that come meanwhile are closed as a player would close them.
Window GameWindowOrEnd(Display* d, Game& game) {
  Window found = 0;
  WaitFor(
      [&] {
        for (Window w : FindWindows(d, kCaption)) {
          if (Viewable(d, w)) found = w;
        }
        for (Window w : FindWindows(d, "４択クイズプログラム")) {
          if (Title(d, w) == "４択クイズプログラム" && Viewable(d, w)) RequestClose(d, w);
        }
        return found != 0 || !game.Running();
      },
      20s);
  return found;
}

class Surrounded : public EndToEnd {};

class ClosedStreams : public Surrounded, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(ClosedStreams, LeaveTheGamePlayingAndEndingWhenClosed) {
  // Scale 4 does not fit the screen: the notice about it goes to the null device.
  Game game(*x, dir, {.args = {"--scale", "4"}, .closed = GetParam()});
  const Window w = GameWindowOrEnd(d(), game);
  ASSERT_NE(w, 0u) << "no game window; exit status (-1: still running) " << game.WaitExit(0ms);
  Focus(d(), w);
  ASSERT_TRUE(WaitForScreen(w, Title, 10s));
  RequestClose(d(), w);
  EXPECT_EQ(game.WaitExit(2s), 0);
  EXPECT_TRUE(InstanceLockIsFree(x->Name()));
}

INSTANTIATE_TEST_SUITE_P(Surrounded, ClosedStreams,
                         ::testing::Values(std::vector<int>{1, 2}, std::vector<int>{0, 1, 2},
                                           std::vector<int>{2}));

// With the limit of open files at each small number, the game either plays or ends with status
// 1 and says that too many files are open: never an abort, never a message that blames the
// display or the font, never a hang.
TEST_F(Surrounded, WithFewFilesLeftTheGamePlaysOrSaysThatTooManyFilesAreOpen) {
  int refused = 0;
  for (rlim_t files = 4; files <= 12; ++files) {
    SCOPED_TRACE("ulimit -n " + std::to_string(files));
    fs::remove(dir / "stderr.txt");
    Game game(*x, dir, {.openFiles = files});
    const Window w = GameWindowOrEnd(d(), game);
    if (w != 0) {
      RequestClose(d(), w);
      EXPECT_EQ(game.WaitExit(2s), 0);
    } else {
      ++refused;
      EXPECT_EQ(game.WaitExit(1s), 1) << game.Stderr();
      EXPECT_THAT(game.Stderr(),
                  AnyOf(HasSubstr("開いているファイルが多すぎます"), HasSubstr("Too many open files")));
      EXPECT_THAT(game.Stderr(), Not(AnyOf(HasSubstr("ディスプレイ"), HasSubstr("フォントが見つかりません"),
                                           HasSubstr("内部エラー"))));
    }
    EXPECT_TRUE(InstanceLockIsFree(x->Name()));
  }
  EXPECT_GE(refused, 4);  // 4 to 7 files are too few for the display, the font and the file
}

TEST_F(Surrounded, WithTooLittleMemoryTheGameSaysSoAndEndsWithStatusOne) {
  Game game(*x, dir, {.memoryBytes = 40000 * 1024});
  EXPECT_EQ(GameWindowOrEnd(d(), game), 0u);
  EXPECT_EQ(game.WaitExit(1s), 1) << game.Stderr();
  EXPECT_THAT(game.Stderr(), HasSubstr("メモリが足りません"));
  EXPECT_TRUE(InstanceLockIsFree(x->Name()));
}

// A file named on the command line that is not there, as a stale shortcut or a drop gives it:
// the same window as a broken file, closed with Space, and status 1.
struct NoFile {
  const char* name;
  bool folder;
  const char* says;
};

class NamedFile : public Surrounded, public ::testing::WithParamInterface<NoFile> {};

TEST_P(NamedFile, ThatIsNotThereIsToldInTheErrorWindow) {
  const fs::path named = dir / "問題.dat";
  if (GetParam().folder) fs::create_directory(named);
  Game game(*x, dir, {.args = {named.string()}});
  const Window box = WaitForErrorWindow(d(), [&] { return game.Running(); });
  ASSERT_NE(box, 0u) << game.Stderr();
  Focus(d(), box);
  PressSpace();
  EXPECT_EQ(game.WaitExit(2s), 1);
  EXPECT_THAT(game.Stderr(), HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(Surrounded, NamedFile,
                         ::testing::Values(NoFile{"Missing", false, "がありません"},
                                           NoFile{"AFolder", true, "フォルダー"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen whose colour depth SDL cannot draw on: said, with status 1, and nothing left behind.
class Depth : public ::testing::TestWithParam<int> {};

TEST_P(Depth, ThatSdlCannotDrawOnIsToldWithStatusOne) {
  XServer server(640, 480, GetParam());
  const fs::path dir = fs::temp_directory_path() / ("yontaku-e2e-depth-" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    Game game(server, dir, {});
    EXPECT_EQ(GameWindowOrEnd(server.display(), game), 0u);
    EXPECT_EQ(game.WaitExit(1s), 1) << game.Stderr();
    EXPECT_THAT(game.Stderr(),
                HasSubstr("この画面の色数（" + std::to_string(GetParam()) + " ビット）では表示できません"));
    EXPECT_TRUE(InstanceLockIsFree(server.Name()));
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Surrounded, Depth, ::testing::Values(8, 30));

// A screen smaller than the window even at scale 1: said, and the game opens anyway.
class TinyScreen : public ::testing::TestWithParam<int> {};

TEST_P(TinyScreen, IsSaidAndTheWindowOpensAtScaleOne) {
  XServer server(320, 200);
  const fs::path dir = fs::temp_directory_path() / ("yontaku-e2e-tiny-" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    Game game(server, dir, {.args = {"--scale", std::to_string(GetParam())}});
    const Window w = GameWindowOrEnd(server.display(), game);
    ASSERT_NE(w, 0u) << game.Stderr();
    XWindowAttributes a;
    XGetWindowAttributes(server.display(), w, &a);
    EXPECT_EQ(a.width, 640);
    EXPECT_EQ(a.height, 320);
    EXPECT_THAT(game.Stderr(), HasSubstr("倍率 1 のウィンドウ（640 x 320）"));
    EXPECT_THAT(game.Stderr(), HasSubstr("（320 x 200）に収まりません。はみ出したまま倍率 1 で開きます。"));
    EXPECT_TRUE(game.Running());
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Surrounded, TinyScreen, ::testing::Values(1, 2));

}  // namespace
