// The fixture of the end-to-end tests: one Xvfb server per test suite, a private folder per
// test, the game started on that display, and what its screens look like in pixels.
#pragma once

#include <gtest/gtest.h>
// After the test headers: Xlib defines macros (None, Bool) that they use as names.
#include <X11/keysym.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "XSession.h"
#include "YontakuVersion.h"

namespace e2e {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr uint32_t kCyan = 0x00FFFF, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;
const std::string kCaption = "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane";

inline int BundledCount() {
  std::ifstream in(BUNDLED_TSV);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

class EndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    try {
      x = new XServer();
    } catch (const std::exception& e) {
      startError = e.what();
    }
  }
  static void TearDownTestSuite() { delete x; }
  void SetUp() override {
    ASSERT_NE(x, nullptr) << startError;  // a server that does not start fails, never skips
    dir = fs::temp_directory_path() / ("yontaku-e2e-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  std::unique_ptr<GameProcess> Start(const std::string& path = GAME_PATH) {
    return std::make_unique<GameProcess>(*x, path, dir.string());
  }
  // The game's window once it is on screen.
  Window GameWindow() {
    Window found = 0;
    WaitFor(
        [&] {
          for (Window w : FindWindows(d(), kCaption)) {
            if (Viewable(d(), w)) found = w;
          }
          return found != 0;
        },
        10s);
    return found;
  }
  // The game's window, focused as a player's click would, once the title is on it; 0 if not.
  Window OnTitle() {
    const Window w = GameWindow();
    if (w == 0) return 0;
    Focus(d(), w);
    return WaitForScreen(w, Title, 10s) ? w : 0;
  }
  // Waits until the picture of the window shows what `shows` looks for.
  // On a time-out the last picture is saved beside the test's output, to look at.
  bool WaitForScreen(Window w, const std::function<bool(const Picture&)>& shows, std::chrono::milliseconds t) {
    Picture last;
    if (WaitFor([&] { return shows(last = Grab(d(), w)); }, t)) return true;
    const std::string path =
        fs::temp_directory_path() / ("yontaku-e2e-failed-" + std::to_string(++failures) + ".png");
    SavePng(last, path);
    ADD_FAILURE() << "the screen did not come; the last picture is " << path;
    return false;
  }
  int failures = 0;
  static bool Title(const Picture& p) {
    return p.Count(216, 24, 430, 45, kCyan) > 100 && p.Count(176, 272, 460, 293, kYellow) > 100;
  }
  static bool Question(const Picture& p) {
    return p.At(4, 28) == kWhite && p.At(635, 77) == kWhite && p.At(447, 207) == kWhite;
  }
  static bool Judged(const Picture& p) { return p.Count(8, 272, 300, 291, kYellow) > 50 && Question(p); }
  // The judgement in おまけモード with the correct answer named above the prompt.
  static bool ExtrasJudged(const Picture& p) {
    return Question(p) && p.Count(8, 272, 300, 291, 0x00FF00) > 50 && p.Count(8, 296, 300, 315, kYellow) > 50;
  }
  static bool Results(const Picture& p) {
    return p.Count(256, 24, 420, 45, kCyan) > 50 && p.Count(128, 272, 500, 293, kYellow) > 50 && !Question(p);
  }
  static Display* d() { return x->display(); }
  // Space as a player presses it: once the game waits for it. (The wait for Space wants it seen
  // up twice first; a press that came before those polls, as on a busy machine a press a fixed
  // moment after the picture can, would be taken for one held from before.)
  static void PressSpace() {
    WaitUntilWaiting();
    Tap(d(), XK_space);
  }
  // Waits until the game last started sleeps in its wait for a key or a click; a moment when it
  // does not come to rest.
  static void WaitUntilWaiting() {
    if (!WaitUntilWaitingForInput(GameProcess::LastStarted())) std::this_thread::sleep_for(150ms);
  }

  static inline XServer* x = nullptr;
  static inline std::string startError;
  fs::path dir;
};

}  // namespace e2e
