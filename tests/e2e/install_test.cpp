// The installed game: an install tree started from elsewhere and moved, the places it takes its
// questions from, the scaled window, and command lines that start no window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <thread>

#include "Commands.h"
#include "XSession.h"
#include "YontakuVersion.h"

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Pixel colours that OnTitle counts in the title screen's two text bands to tell the title from
// any other picture.
constexpr uint32_t kCyan = 0x00FFFF, kYellow = 0xFFFF00;
// The caption up to the version; FindWindows looks the game's window up by it, and CaptionFor
// appends the question count to it.
const std::string kCaption = "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane";

// The whole caption for a question file of count questions, e.g. count 12 gives kCaption followed
// by " （収録問題数：12）"; tests compare captions with it to learn which file the game loaded.
std::string CaptionFor(int count) { return kCaption + " （収録問題数：" + std::to_string(count) + "）"; }

// One X server serves the whole suite, while each test gets its own folder that TearDown removes;
// games start in dir/elsewhere, a folder that holds none of the game's files.
class Installed : public ::testing::Test {
 protected:
  // A server that fails to start is kept as its message rather than thrown, so every test then
  // fails in SetUp with that message instead of the suite ending.
  static void SetUpTestSuite() {
    try {
      x = new XServer(1600, 900);  // room for the window at scale 2
    } catch (const std::exception& e) {
      startError = e.what();
    }
  }
  // Deleting a null pointer does nothing, so a server that never started needs no check here.
  static void TearDownTestSuite() { delete x; }
  void SetUp() override {
    // An assertion failing in SetUp skips the test body, so no test runs without a server.
    ASSERT_NE(x, nullptr) << startError;
    // The process id and the test's name keep the folders of parallel runs and of different tests
    // apart.
    dir = fs::temp_directory_path() / ("yontaku-install-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "elsewhere");
    // Replaces the folder's permissions with owner_all alone, i.e. mode 0700.
    fs::permissions(dir, fs::perms::owner_all);
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // `cmake --install` of the build into prefix; the output when it fails.
  static std::string Install(const fs::path& prefix) {
    // Both paths are shell-quoted because RunCommand goes through a shell; returning "" on success
    // lets ASSERT_EQ(Install(prefix), "") print cmake's output when it fails.
    const auto r = RunCommand(ShellQuote(CMAKE_PATH) + " --install " + ShellQuote(BUILD_DIR) + " --prefix " +
                              ShellQuote(prefix.string()));
    return r.status == 0 ? "" : r.output;
  }
  std::unique_ptr<GameProcess> Start(Launch launch) {
    // An empty cwd means dir/elsewhere, so a relative name on the command line is resolved there.
    if (launch.cwd.empty()) launch.cwd = (dir / "elsewhere").string();
    return std::make_unique<GameProcess>(*x, launch, dir.string());
  }
  // The game's window once it shows the title at the given scale; 0 after ten seconds.
  Window OnTitle(int scale = 1) {
    // If several viewable windows match, the last one checked is kept.
    Window found = 0;
    const int s = scale;
    WaitFor(
        [&] {
          for (Window w : FindWindows(d(), kCaption)) {
            if (!Viewable(d(), w)) continue;
            const Picture p = Grab(d(), w);
            // Every coordinate and threshold grows with the scale: at scale 2 the window must be
            // 1280 wide, the cyan band spans (432,48)-(860,90) and each band needs over 400
            // pixels.
            if (p.width == 640 * s && p.Count(216 * s, 24 * s, 430 * s, 45 * s, kCyan) > 100 * s * s &&
                p.Count(176 * s, 272 * s, 460 * s, 293 * s, kYellow) > 100 * s * s) {
              found = w;
            }
          }
          return found != 0;
        },
        10s);
    return found;
  }
  // Starts the game, reads its caption on the title and closes it again.
  std::string CaptionOnTitle(const Launch& launch) {
    auto game = Start(launch);
    const Window w = OnTitle();
    // The failure comes back as text that can never equal a caption, so the caller's EXPECT_EQ
    // shows the game's stderr.
    if (w == 0) return "no title; stderr: " + game->Stderr();
    const std::string caption = ::Title(d(), w);
    RequestClose(d(), w);
    // Each caption read also checks that the game ends with status 0 when asked to close.
    EXPECT_EQ(game->WaitExit(5s), 0);
    return caption;
  }
  // The picture of the title at a scale, and the size of the window's client area.
  Picture TitleAt(const Launch& launch, int scale) {
    auto game = Start(launch);
    const Window w = OnTitle(scale);
    if (w == 0) {
      ADD_FAILURE() << "no title at scale " << scale << ": " << game->Stderr();
      // An empty Picture makes the caller's size assertions fail rather than compare pixels.
      return {};
    }
    std::this_thread::sleep_for(200ms);
    const Picture p = Grab(d(), w);
    RequestClose(d(), w);
    EXPECT_EQ(game->WaitExit(5s), 0);
    return p;
  }
  // Searches by the program's name alone, without version or count, so any window of the game
  // counts.
  static bool AnyGameWindow() { return !FindWindows(d(), "４択クイズプログラム").empty(); }
  static Display* d() { return x->display(); }

  // Shared by every test of the suite; created in SetUpTestSuite and deleted in TearDownTestSuite.
  static XServer* x;
  static std::string startError;
  // The current test's own folder, set in SetUp.
  fs::path dir;
};

XServer* Installed::x = nullptr;
std::string Installed::startError;

// Passing after the rename shows the game finds its question file from wherever bin/yontaku now
// lies, not only where it was installed.
TEST_F(Installed, TheInstalledGameFindsItsQuestionsFromAnyFolderAndAfterTheTreeMoves) {
  const fs::path prefix = dir / "prefix";
  ASSERT_EQ(Install(prefix), "");
  for (const char* file : {"bin/yontaku",
                           "bin/yontaku-quizdata",
                           "share/yontaku/quizdata.dat",
                           "share/yontaku/sounds/answer.wav",
                           "share/yontaku/sounds/correct.wav",
                           "share/yontaku/sounds/wrong.wav",
                           "share/yontaku/sounds/timeout.wav",
                           "share/yontaku/sounds/tick.wav",
                           "share/yontaku/sounds/flourish.wav",
                           "share/applications/io.github.yontaku.Yontaku.desktop",
                           "share/metainfo/io.github.yontaku.Yontaku.metainfo.xml",
                           "share/icons/hicolor/48x48/apps/yontaku.png",
                           "share/icons/hicolor/256x256/apps/yontaku.png",
                           "share/icons/hicolor/scalable/apps/yontaku.svg",
                           "share/man/man6/yontaku.6.gz",
                           "share/man/ja/man6/yontaku.6.gz",
                           "share/man/man1/yontaku-quizdata.1.gz",
                           "share/man/ja/man1/yontaku-quizdata.1.gz",
                           "share/doc/yontaku/README.md.gz",
                           "share/doc/yontaku/question-file.md.gz",
                           "share/doc/yontaku/questions.md.gz",
                           "share/doc/yontaku/copyright"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  // The expected count is the number of lines in the bundled question source.
  const std::string bundled = CaptionFor(LinesOf(BUNDLED_TSV));
  EXPECT_EQ(CaptionOnTitle({(prefix / "bin/yontaku").string()}), bundled);

  const fs::path moved = dir / "moved" / "somewhere";
  // rename makes no folders, so the new parent has to exist first.
  fs::create_directories(moved.parent_path());
  fs::rename(prefix, moved);
  EXPECT_EQ(CaptionOnTitle({(moved / "bin/yontaku").string()}), bundled);
}

TEST_F(Installed, EveryLinkOfTheInstalledReadmeLeadsToAnInstalledFile) {
  const fs::path prefix = dir / "prefix";
  ASSERT_EQ(Install(prefix), "");
  const fs::path docs = prefix / "share/doc/yontaku";
  // The README is installed gzipped, so it is read through zcat.
  const auto readme = RunCommand("zcat " + ShellQuote((docs / "README.md.gz").string()));
  ASSERT_EQ(readme.status, 0) << readme.output;
  const std::regex link(R"(\]\(([^)]+)\))");
  int local = 0;
  for (std::sregex_iterator it(readme.output.begin(), readme.output.end(), link), end; it != end; ++it) {
    const std::string target = (*it)[1];
    // Web addresses and in-page anchors name no installed file and are skipped.
    if (target.find("://") != std::string::npos || target.starts_with("#")) continue;
    ++local;
    EXPECT_TRUE(fs::is_regular_file(docs / target)) << target;
  }
  // Guards against a regex that matched nothing and so checked nothing.
  EXPECT_GT(local, 0);
}

TEST_F(Installed, TheUsersOwnFileComesBeforeTheInstalledOneAndAFileNamedOnTheCommandLineBeforeBoth) {
  const fs::path prefix = dir / "prefix";
  ASSERT_EQ(Install(prefix), "");
  const std::string tool = (prefix / "bin/yontaku-quizdata").string();
  WriteQuestionFile(tool, BUNDLED_TSV, 12, dir / "data/yontaku/quizdata.dat");  // XDG_DATA_HOME
  // Count 12 in the caption shows the file under XDG_DATA_HOME was loaded, not the installed one.
  EXPECT_EQ(CaptionOnTitle({(prefix / "bin/yontaku").string()}), CaptionFor(12));

  // A path relative to the folder the game starts in.
  WriteQuestionFile(tool, BUNDLED_TSV, 11, dir / "elsewhere/mine.dat");
  auto game = Start({(prefix / "bin/yontaku").string(), {"mine.dat"}});
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  EXPECT_EQ(::Title(d(), w), CaptionFor(11));

  // A second start ends silently, whatever its command line.
  auto second = Start({(prefix / "bin/yontaku").string(), {"--scale", "2", "mine.dat"}});
  EXPECT_EQ(second->WaitExit(5s), 0);
  EXPECT_EQ(second->Stderr() + second->Stdout(), "");
  EXPECT_EQ(FindWindows(d(), kCaption).size(), 1u);
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
}

TEST_F(Installed, WithNoQuestionFileAnywhereTheReportListsEveryPlaceTried) {
  const fs::path prefix = dir / "prefix";
  ASSERT_EQ(Install(prefix), "");
  fs::remove(prefix / "share/yontaku/quizdata.dat");
  auto game = Start({(prefix / "bin/yontaku").string()});
  const Window box = WaitForErrorWindow(d(), [&] { return game->Running(); });
  ASSERT_NE(box, 0u) << game->Stderr();
  // The three places are each checked separately, so their order in the report is not tested.
  for (const fs::path& place : {prefix / "bin/quizdata.dat", dir / "data/yontaku/quizdata.dat",
                                prefix / "share/yontaku/quizdata.dat"}) {
    // Each place is reported on its own line, indented by two spaces.
    EXPECT_THAT(game->Stderr(), HasSubstr("\n  " + place.string() + " がありません\n")) << place;
  }
  RequestClose(d(), box);
  // Closing the error box ends the game with status 1.
  EXPECT_EQ(game->WaitExit(10s), 1);
}

TEST_F(Installed, AtScaleTwoTheWindowShowsTheSamePictureTwiceAsLarge) {
  const Picture one = TitleAt({GAME_PATH}, 1);
  const Picture two = TitleAt({GAME_PATH, {"--scale", "2"}}, 2);
  ASSERT_EQ(one.width, 640);
  ASSERT_EQ(one.height, 320);
  ASSERT_EQ(two.width, 1280);
  ASSERT_EQ(two.height, 640);
  int differing = 0;
  for (int y = 0; y < two.height; ++y)
    for (int x = 0; x < two.width; ++x) differing += two.At(x, y) != one.At(x / 2, y / 2) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  // Both pictures are saved only on a mismatch, for a look at what differs.
  if (differing > 0) {
    SavePng(one, (fs::temp_directory_path() / "yontaku-scale-1.png").string());
    SavePng(two, (fs::temp_directory_path() / "yontaku-scale-2.png").string());
  }

  // The environment sets the scale when the command line does not; the command line wins.
  EXPECT_EQ(TitleAt({GAME_PATH, {}, {{"YONTAKU_SCALE", "2"}}}, 2).width, 1280);
  // YONTAKU_SCALE=3 is overridden by --scale 1, so the title stays 640 wide.
  EXPECT_EQ(TitleAt({GAME_PATH, {"--scale", "1"}, {{"YONTAKU_SCALE", "3"}}}, 1).width, 640);
}

// A start that must end without a window: its arguments and environment, the exit status and a
// text its output must contain.
struct BadLine {
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> env;
  int status;
  std::string says;  // on stderr, or on stdout for status 0
};

TEST_F(Installed, CommandLinesThatStartNoGameEndAtOnceWithAMessageAndNoWindow) {
  // A named file that is not there gets the error window instead (environment_test.cpp).
  const BadLine lines[] = {
      {{"--bogus"}, {}, 2, "--bogus"},
      {{"--scale", "0"}, {}, 2, "--scale"},
      {{"--scale", "2x"}, {}, 2, "2x"},
      {{"--scale"}, {}, 2, "--scale"},
      {{"one.dat", "two.dat"}, {}, 2, "two.dat"},
      {{}, {{"YONTAKU_SCALE", "5"}}, 2, "YONTAKU_SCALE"},
      {{"--version"}, {}, 0, "yontaku " YONTAKU_VERSION "\n"},
      {{"--help"}, {}, 0, "--scale"},
  };
  for (const auto& line : lines) {
    // Names the row in failure messages; only the YONTAKU_SCALE row has no arguments, and it has
    // an environment entry, so env[0] is always there when read.
    const std::string name = line.args.empty() ? line.env[0].first : line.args[0];
    auto game = Start({GAME_PATH, line.args, line.env});
    EXPECT_EQ(game->WaitExit(5s), line.status) << name;
    // Rows with status 0 (--version, --help) are checked on stdout, the others on stderr.
    EXPECT_THAT(line.status == 0 ? game->Stdout() : game->Stderr(), HasSubstr(line.says)) << name;
    // Checked after the game has exited, so a window that flashed up and closed would go unseen.
    EXPECT_FALSE(AnyGameWindow()) << name;
    // Removed so the next row starts without these files in the test folder.
    fs::remove(dir / "stdout.txt");
    fs::remove(dir / "stderr.txt");
  }
}

}  // namespace
