// おまけモード in the real game: a whole match with a click and with keys, the files it leaves,
// the desktop action's command line, and a default start that touches neither file.
#include <X11/keysym.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "Commands.h"
#include "EndToEnd.h"

namespace {

using namespace e2e;
using ::testing::HasSubstr;

constexpr uint32_t kGreen = 0x00FF00;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every file below a folder, for the test that the default start writes none.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) files.push_back(e.path().string());
  return files;
}

class Extras : public EndToEnd {
 protected:
  fs::path Config() const { return dir / "config"; }
  fs::path Data() const { return dir / "data"; }  // the XDG_DATA_HOME that every test start gets
  // The game with its own configuration and data folders (and home) in the test's folder.
  std::unique_ptr<GameProcess> StartWith(std::vector<std::string> args,
                                         std::vector<std::pair<std::string, std::string>> env = {}) {
    env.emplace_back("XDG_CONFIG_HOME", Config().string());
    env.emplace_back("HOME", (dir / "home").string());
    fs::create_directories(dir / "home");
    return std::make_unique<GameProcess>(*x, Launch{GAME_PATH, std::move(args), std::move(env)}, dir.string());
  }
  static bool ExtrasTitle(const Picture& p) { return Title(p) && p.Count(16, 296, 300, 315, kGreen) > 50; }
  // The review's foot: its keys in yellow.
  static bool ReviewFoot(const Picture& p) { return p.Count(100, 287, 540, 306, kYellow) > 50; }
  // The review's first page, the list.
  static bool Review(const Picture& p) { return p.Count(248, 4, 440, 26, kCyan) > 50 && ReviewFoot(p); }
  // A question of the review on its own page: the question screen's boxes, the foot.
  static bool ReviewQuestion(const Picture& p) { return Question(p) && ReviewFoot(p) && !Review(p); }
  static bool Records(const Picture& p) {
    return p.Count(280, 4, 360, 26, kCyan) > 30 && p.Count(176, 288, 420, 310, kYellow) > 50 && !Title(p);
  }
};

TEST_F(Extras, AWholeMatchWithAClickAndKeysLeavesItsSettingsAndRecords) {
  auto game = StartWith({"--extras"});
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  ASSERT_TRUE(WaitForScreen(w, ExtrasTitle, 5s));
  // S opens the settings; 7 turns the review off and on again; Space goes back.
  WaitUntilWaiting();
  Tap(d(), XK_s);
  ASSERT_TRUE(WaitForScreen(
      w, [](const Picture& p) { return p.Count(240, 24, 400, 45, kCyan) > 50 && !Title(p); }, 5s));
  WaitUntilWaiting();
  Tap(d(), XK_7);
  WaitUntilWaiting();
  Tap(d(), XK_7);
  WaitUntilWaiting();
  PressSpace();
  ASSERT_TRUE(WaitForScreen(w, ExtrasTitle, 5s));
  EXPECT_THAT(Slurp(Config() / "yontaku/settings.ini"), HasSubstr("review=on\n"));
  // A click on the title starts the match.
  WaitUntilWaiting();
  ClickIn(d(), w, 320, 200);
  for (int q = 1; q <= 10; ++q) {
    ASSERT_TRUE(WaitForScreen(w, Question, 5s)) << "question " << q;
    std::this_thread::sleep_for(1s);
    // The first question answered by a click on its third choice, the rest with key 1.
    if (q == 1) {
      ClickIn(d(), w, 200, 166);
    } else {
      Tap(d(), XK_1);
    }
    const int starY = q == 1 ? 156 : 108;
    EXPECT_TRUE(WaitForScreen(
        w, [&](const Picture& p) { return p.Count(12, starY, 34, starY + 21, kYellow) > 20; }, 2s))
        << "question " << q;
    // The bar turns yellow in its last three seconds.
    if (q == 1) {
      EXPECT_TRUE(WaitForScreen(
          w, [](const Picture& p) { return p.Count(436, 4, 500, 23, kYellow) > 100; }, 10s));
    }
    // The correct answer is named in green above the prompt.
    ASSERT_TRUE(WaitForScreen(w, ExtrasJudged, 15s)) << "question " << q;
    if (q % 2 == 0) {
      PressSpace();
    } else {
      WaitUntilWaiting();
      ClickIn(d(), w, 600, 300);
    }
    if (q < 10) {
      ASSERT_TRUE(WaitForScreen(
          w, [](const Picture& p) { return !ExtrasJudged(p); }, 5s));
    }
  }
  ASSERT_TRUE(WaitForScreen(w, Results, 5s));
  // The records are written by the time the results show.
  const std::string records = Slurp(Data() / "yontaku/records.tsv");
  EXPECT_THAT(records, HasSubstr("yontaku-records\t1\n"));
  EXPECT_THAT(records, HasSubstr("\tmatches\t1\n"));
  EXPECT_THAT(records, HasSubstr("\tfile\t"));
  // Each step: a moment for the screen to start waiting, a key or a click, the screen it leads to.
  const auto key = [&](unsigned long keysym) { return [&, keysym] { Tap(d(), keysym); }; };
  const auto click = [&](int x, int y) { return [&, x, y] { ClickIn(d(), w, x, y); }; };
  const auto step = [&](const std::function<void()>& act, const std::function<bool(const Picture&)>& screen,
                        const char* what) {
    std::this_thread::sleep_for(150ms);
    act();
    return WaitForScreen(w, screen, 5s) ? testing::AssertionSuccess() : testing::AssertionFailure() << what;
  };
  // R shows the records and Space comes back to the results, and goes on to the review.
  ASSERT_TRUE(step(key(XK_r), Records, "the records after the results"));
  ASSERT_TRUE(step(key(XK_space), Results, "the results again"));
  ASSERT_TRUE(step(key(XK_space), Review, "the review's list"));
  // → and a click on the drawn arrow lead to the first two questions, ← and the back arrow
  // return; each page is the same picture when it comes again.
  ASSERT_TRUE(step(key(XK_Right), ReviewQuestion, "the first question's page"));
  const Picture first = Grab(d(), w);
  const auto firstAgain = [&](const Picture& p) { return p.pixels == first.pixels; };
  const auto second = [&](const Picture& p) { return ReviewQuestion(p) && p.pixels != first.pixels; };
  ASSERT_TRUE(step(click(607, 295), second, "the second question's page"));
  ASSERT_TRUE(step(key(XK_Left), firstAgain, "the first question's page again"));
  ASSERT_TRUE(step(click(32, 295), Review, "the list again"));
  ASSERT_TRUE(step(key(XK_space), ExtrasTitle, "the title after the review"));
  // R on the title shows the records too.
  ASSERT_TRUE(step(key(XK_r), Records, "the records from the title"));
  EXPECT_TRUE(step(key(XK_space), ExtrasTitle, "the title after the records"));
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
  EXPECT_EQ(game->Stderr(), "");
}

TEST_F(Extras, ADefaultStartTouchesNoSettingsOrRecordsFile) {
  // A settings file that would turn the mode's title line on, and a records file: neither may be
  // read or written, and nothing new may appear.
  fs::create_directories(Config() / "yontaku");
  fs::create_directories(Data() / "yontaku");
  std::ofstream(Config() / "yontaku/settings.ini") << "records=off\n";
  std::ofstream(Data() / "yontaku/records.tsv") << "not records\n";
  const auto before = fs::last_write_time(Data() / "yontaku/records.tsv");
  auto game = StartWith({}, {{"YONTAKU_EXTRAS", "0"}});
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  EXPECT_EQ(Grab(d(), w).Count(0, 296, 639, 319, kGreen), 0);  // the plain title
  PressSpace();
  ASSERT_TRUE(WaitForScreen(w, Question, 5s));
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
  EXPECT_EQ(FilesBelow(Config()).size(), 2u);  // the folder and the file made here
  EXPECT_EQ(FilesBelow(Data()).size(), 2u);
  EXPECT_EQ(Slurp(Data() / "yontaku/records.tsv"), "not records\n");
  EXPECT_EQ(fs::last_write_time(Data() / "yontaku/records.tsv"), before);
  EXPECT_EQ(game->Stderr(), "");
  // Nor did it look at them: the system calls on files of a whole start name neither (access
  // times cannot tell, file systems are mounted without them).
  const fs::path trace = dir / "trace.txt";
  const std::string cmd =
      "cd " + ShellQuote(dir.string()) + " && DISPLAY=" + x->Name() +
      " XDG_CONFIG_HOME=" + ShellQuote(Config().string()) + " XDG_DATA_HOME=" + ShellQuote(Data().string()) +
      " XDG_RUNTIME_DIR=" + ShellQuote(dir.string()) + " timeout -s KILL 4 strace -f -e trace=%file -o " +
      ShellQuote(trace.string()) + " " + ShellQuote(GAME_PATH);
  RunCommand(cmd);
  const std::string calls = Slurp(trace);
  ASSERT_THAT(calls, HasSubstr("quizdata.dat"));  // the trace saw the start's files
  EXPECT_THAT(calls, ::testing::Not(HasSubstr("settings.ini")));
  EXPECT_THAT(calls, ::testing::Not(HasSubstr("records.tsv")));
}

TEST_F(Extras, TheEnvironmentTurnsTheModeOnAndABrokenRecordsFileIsSetAside) {
  fs::create_directories(Data() / "yontaku");
  std::ofstream(Data() / "yontaku/records.tsv") << "not records\n";
  auto game = StartWith({}, {{"YONTAKU_EXTRAS", "1"}});
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  EXPECT_TRUE(WaitForScreen(w, ExtrasTitle, 5s));
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
  EXPECT_EQ(Slurp(Data() / "yontaku/records.tsv.set-aside-1"), "not records\n");
  EXPECT_THAT(game->Stderr(), HasSubstr("records.tsv を読めません"));
}

TEST_F(Extras, TheDesktopActionStartsTheGameInTheMode) {
  // The entry's second action, run as a desktop runs it: its Exec line with the game's path.
  std::ifstream in(DESKTOP_ENTRY);
  std::string line, exec;
  bool inAction = false;
  for (; std::getline(in, line);) {
    if (line.rfind("[Desktop Action ", 0) == 0) inAction = line == "[Desktop Action extras]";
    if (inAction && line.rfind("Exec=", 0) == 0) exec = line.substr(5);
    if (inAction && line.rfind("Name=", 0) == 0) {
      EXPECT_EQ(line, "Name=おまけつきで遊ぶ");
    }
  }
  ASSERT_EQ(exec, "yontaku --extras");
  std::istringstream words(exec);
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  args.erase(args.begin());  // the program, found on PATH when installed; this build's here
  auto game = StartWith(args);
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  EXPECT_TRUE(WaitForScreen(w, ExtrasTitle, 5s));
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
}

}  // namespace
