// The real game under Xvfb, played with XTest: time from process start to the title, processor
// time per wall second on the title, in the answer window, on the judgement and while an
// answer key is held before a question, and peak resident memory.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ProcessStats.h"
#include "XSession.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The share of one core that the process used over `span`.
double Share(pid_t pid, duration<double> span) {
  const double before = CpuSeconds(pid);
  const auto start = steady_clock::now();
  std::this_thread::sleep_for(span);
  return 100.0 * (CpuSeconds(pid) - before) / duration<double>(steady_clock::now() - start).count();
}

bool Title(const Picture& p) { return p.Count(176, 272, 460, 293, 0xFFFF00) > 100; }
bool Question(const Picture& p) { return p.At(4, 28) == 0xFFFFFF && p.At(635, 77) == 0xFFFFFF; }
bool Judged(const Picture& p) { return Question(p) && p.Count(8, 272, 300, 291, 0xFFFF00) > 50; }

void Key(Display* d, KeySym k, bool down) {
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), down ? True : False, CurrentTime);
  XFlush(d);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  const duration<double> span(seconds);
  XServer x;
  Display* d = x.display();
  const auto dir = std::filesystem::temp_directory_path() / ("yontaku-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto started = steady_clock::now();
  GameProcess game(x, GAME_PATH, dir.string());
  Window w = 0;
  const auto shows = [&](bool (*what)(const Picture&), milliseconds timeout) {
    return WaitFor([&] { return what(Grab(d, w)); }, timeout);
  };
  WaitFor([&] {
    for (Window c : FindWindows(d, "４択クイズプログラム Ver")) {
      if (Viewable(d, c) && Title(Grab(d, c))) w = c;
    }
    return w != 0;
  }, 10s);
  if (w == 0) {
    std::fprintf(stderr, "the title did not appear: %s\n", game.Stderr().c_str());
    return 1;
  }
  const double toTitleMs = duration<double, std::milli>(steady_clock::now() - started).count();
  Focus(d, w);
  const double onTitle = Share(game.Pid(), span);

  std::this_thread::sleep_for(150ms);
  Tap(d, XK_space);
  if (!shows(Question, 5000ms)) return std::fprintf(stderr, "no question\n"), 1;
  const double inWindow = Share(game.Pid(), std::min(span, duration<double>(8.0)));
  if (!shows(Judged, 15000ms)) return std::fprintf(stderr, "no judgement\n"), 1;
  const double onJudgement = Share(game.Pid(), span);

  // Key 1 held through Space: the next question waits for its release.
  Key(d, XK_1, true);
  std::this_thread::sleep_for(150ms);
  Tap(d, XK_space);
  WaitFor([&] { return !Judged(Grab(d, w)); }, 5s);
  const double keyHeld = Share(game.Pid(), span);
  Key(d, XK_1, false);

  std::printf("start to title on screen: %.0f ms\n", toTitleMs);
  std::printf("processor per wall second (goal at most 2 %% each):\n");
  std::printf("  title %.1f %%, answer window %.1f %%, judgement %.1f %%, answer key held %.1f %%\n", onTitle,
              inWindow, onJudgement, keyHeld);
  std::printf("peak resident memory: %.1f MB (goal 25 MB)\n", static_cast<double>(PeakKilobytes(game.Pid())) / 1024.0);
  RequestClose(d, w);
  game.WaitExit(5s);
  std::filesystem::remove_all(dir);
  return 0;
}
