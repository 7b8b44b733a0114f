// The real game in a real X server: its window, its screens in pixels, real key presses.
#include <X11/keysym.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "EndToEnd.h"

namespace {

using namespace e2e;
using ::testing::HasSubstr;

TEST_F(EndToEnd, OpensTheCentredWindowWithItsCaptionAndTheTitle) {
  const auto started = std::chrono::steady_clock::now();
  auto game = Start();
  const Window w = GameWindow();
  ASSERT_NE(w, 0u) << game->Stderr();
  ASSERT_TRUE(WaitForScreen(w, Title, 10s));
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  RecordProperty("start_to_title_ms", static_cast<int>(ms.count()));

  EXPECT_EQ(::Title(d(), w), kCaption + " （収録問題数：" + std::to_string(BundledCount()) + "）");
  XWindowAttributes a;
  XGetWindowAttributes(d(), w, &a);
  EXPECT_EQ(a.width, 640);
  EXPECT_EQ(a.height, 320);
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(d(), w, DefaultRootWindow(d()), 0, 0, &rx, &ry, &child);
  EXPECT_EQ(rx, (1024 - 640) / 2);
  EXPECT_EQ(ry, (768 - 320) / 2);
  const Picture p = Grab(d(), w);
  EXPECT_GT(p.Count(16, 96, 620, 260, kWhite), 1000);
  EXPECT_EQ(p.Count(0, 300, 639, 319, kWhite), 0);
  EXPECT_TRUE(game->Running());
}

// True when `above` is stacked over `below` (XQueryTree lists the top-level windows bottom first).
bool IsOver(Display* d, Window above, Window below) {
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n);
  int a = -1, b = -1;
  for (unsigned int i = 0; i < n; ++i) {
    if (children[i] == above) a = static_cast<int>(i);
    if (children[i] == below) b = static_cast<int>(i);
  }
  if (children) XFree(children);
  return a > b && b >= 0;
}

TEST_F(EndToEnd, LaterStartsUnderOtherEnvironmentsEndAndBringTheWindowToTheFront) {
  auto first = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << first->Stderr();
  // Another program's window over the game's.
  const Window other = XCreateSimpleWindow(d(), DefaultRootWindow(d()), 0, 0, 1024, 768, 0, 0, 0);
  XMapWindow(d(), other);
  fs::create_directories(dir / "tmp");
  const Launch starts[] = {
      {GAME_PATH},                                             // the same runtime folder
      {GAME_PATH, {}, {}, {}, {"XDG_RUNTIME_DIR", "TMPDIR"}},  // none at all
      {GAME_PATH, {}, {{"TMPDIR", (dir / "tmp").string()}}, {}, {"XDG_RUNTIME_DIR"}},
  };
  for (const Launch& launch : starts) {
    XRaiseWindow(d(), other);
    XSync(d(), False);
    ASSERT_TRUE(IsOver(d(), other, w));
    GameProcess again(*x, launch, dir.string());
    EXPECT_EQ(again.WaitExit(5s), 0);
    EXPECT_TRUE(WaitFor([&] { return IsOver(d(), w, other); }, 2s)) << "the game's window was not raised";
  }
  EXPECT_EQ(FindWindows(d(), kCaption).size(), 1u);
  EXPECT_TRUE(first->Running());
  EXPECT_EQ(first->Stderr(), "");
  // The lock is no file: nothing in the runtime or the temporary folder.
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("lock")));
  }
  EXPECT_TRUE(fs::is_empty(dir / "tmp"));
  XDestroyWindow(d(), other);
  XSync(d(), False);
}

TEST_F(EndToEnd, ACloseRequestOnTheTitleEndsTheGameWithStatusZero) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
  // The lock went with the process: the game starts again.
  auto again = Start();
  EXPECT_NE(GameWindow(), 0u);
}

TEST_F(EndToEnd, ABrokenQuestionFileIsReportedAndNoWindowIsShown) {
  fs::copy_file(GAME_PATH, dir / "yontaku");
  std::ofstream(dir / "quizdata.dat", std::ios::binary) << "0,4142<>4344\r\n7,12345\r\n";
  auto game = Start((dir / "yontaku").string());
  // The report comes in a message box, closed here as a player would close it.
  const Window box = WaitForErrorWindow(d(), [&] { return game->Running(); });
  ASSERT_NE(box, 0u) << game->Stderr();
  for (Window w : FindWindows(d(), kCaption)) EXPECT_FALSE(Viewable(d(), w));
  EXPECT_TRUE(WaitForScreen(
      box, [](const Picture& p) { return p.Count(16, 16, 620, 60, kWhite) > 100; }, 5s));
  EXPECT_TRUE(game->Running());  // until the player closes the box
  RequestClose(d(), box);
  EXPECT_EQ(game->WaitExit(10s), 1);
  EXPECT_THAT(game->Stderr(), HasSubstr((dir / "quizdata.dat").string() + ":2: "));
  EXPECT_THAT(game->Stderr(), HasSubstr("「<>」がありません"));
}

TEST_F(EndToEnd, AWholeMatchWithRealKeysAndBackToTheTitle) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  PressSpace();
  for (int q = 1; q <= 10; ++q) {
    ASSERT_TRUE(WaitForScreen(w, Question, 5s)) << "question " << q;
    std::this_thread::sleep_for(1s);
    Tap(d(), XK_1);
    // The star marks the first choice.
    EXPECT_TRUE(WaitForScreen(
        w, [](const Picture& p) { return p.Count(12, 108, 34, 129, kYellow) > 20; }, 2s))
        << "question " << q;
    // Four opponents answer within eight seconds; the window closes after ten.
    ASSERT_TRUE(WaitForScreen(w, Judged, 15s)) << "question " << q;
    PressSpace();
    if (q < 10) {
      ASSERT_TRUE(WaitForScreen(
          w, [](const Picture& p) { return !Judged(p); }, 5s));
    }
  }
  ASSERT_TRUE(WaitForScreen(w, Results, 5s));
  PressSpace();
  EXPECT_TRUE(WaitForScreen(w, Title, 5s));
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
}

// Presses of one length all through a question: Space on the title, an answer key in the
// answer window, Space on the judgement. The waits sleep between window events, and every one
// of these presses still ends its wait or gives its answer.
class PressLengths : public EndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(PressLengths, EndTheWaitsAndAnswer) {
  const std::chrono::milliseconds hold(GetParam());
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  std::this_thread::sleep_for(1s);
  Tap(d(), XK_space, hold);
  ASSERT_TRUE(WaitForScreen(w, Question, 5s)) << "the title took no press of " << hold.count() << " ms";
  std::this_thread::sleep_for(1s);
  Tap(d(), XK_2, hold);
  EXPECT_TRUE(WaitForScreen(
      w, [](const Picture& p) { return p.Count(12, 132, 34, 153, kYellow) > 20; }, 2s))
      << "no answer from a press of " << hold.count() << " ms";
  ASSERT_TRUE(WaitForScreen(w, Judged, 15s));
  std::this_thread::sleep_for(1s);
  Tap(d(), XK_space, hold);
  EXPECT_TRUE(WaitForScreen(
      w, [](const Picture& p) { return Question(p) && !Judged(p); }, 5s))
      << "the judgement took no press of " << hold.count() << " ms";
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
}

INSTANTIATE_TEST_SUITE_P(Milliseconds, PressLengths, ::testing::Values(20, 50, 150));

TEST_F(EndToEnd, ACloseRequestDuringAQuestionEndsTheGame) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  PressSpace();
  ASSERT_TRUE(WaitForScreen(w, Question, 5s));
  std::this_thread::sleep_for(2s);
  RequestClose(d(), w);
  EXPECT_EQ(game->WaitExit(5s), 0);
}

}  // namespace
