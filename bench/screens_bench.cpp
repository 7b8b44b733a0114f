// The real game under Xvfb, played with XTest: time from process start to the title, and for
// each screen that waits (the title, the answer window, the judgement, an answer key held
// before a question, the final results, the error window) the wake-ups per wall second and the
// share of one core; peak resident memory. Given a second game binary (the build before a
// change), it plays both in the same run and prints them side by side.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "ProcessStats.h"
#include "XSession.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// What a process cost while it waited on one screen.
struct Load {
  double wakesPerSecond = 0;  // voluntary context switches: each is one sleep that ended
  double corePercent = 0;
};

Load Measure(pid_t pid, duration<double> span) {
  const double cpuBefore = CpuSeconds(pid);
  const long wakesBefore = VoluntarySwitches(pid);
  const auto start = steady_clock::now();
  std::this_thread::sleep_for(span);
  const double wall = duration<double>(steady_clock::now() - start).count();
  return {static_cast<double>(VoluntarySwitches(pid) - wakesBefore) / wall,
          100.0 * (CpuSeconds(pid) - cpuBefore) / wall};
}

struct Figures {
  double toTitleMs = 0;
  Load title, window, judgement, keyHeld, results, errorWindow;
  double peakMb = 0;
};

bool Title(const Picture& p) { return p.Count(176, 272, 460, 293, 0xFFFF00) > 100; }
bool Question(const Picture& p) { return p.At(4, 28) == 0xFFFFFF && p.At(635, 77) == 0xFFFFFF; }
bool Judged(const Picture& p) { return Question(p) && p.Count(8, 272, 300, 291, 0xFFFF00) > 50; }
bool Results(const Picture& p) { return !Question(p) && p.Count(128, 272, 500, 293, 0xFFFF00) > 50; }

void Key(Display* d, KeySym k, bool down) {
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), down ? True : False, CurrentTime);
  XFlush(d);
}

// Space as a player presses it, a moment after the screen appeared.
void PressSpace(Display* d) {
  std::this_thread::sleep_for(150ms);
  Tap(d, XK_space);
}

std::optional<Figures> Play(XServer& x, const std::string& game, duration<double> span) {
  Display* d = x.display();
  const fs::path dir = fs::temp_directory_path() / ("yontaku-bench-" + std::to_string(getpid()));
  // Each start has a runtime folder of its own for its lock, made here: a folder that is missing
  // sends the game to the shared fallback lock, which another game may hold.
  for (const char* sub : {"play", "error"}) {
    fs::create_directories(dir / sub);
    fs::permissions(dir / sub, fs::perms::owner_all);
  }
  struct RemoveDir {
    fs::path dir;
    ~RemoveDir() { fs::remove_all(dir); }
  } removeDir{dir};
  Figures f;
  const auto failed = [&](const char* what, GameProcess& p) {
    std::fprintf(stderr, "%s: %s %s\n", game.c_str(), what, p.Stderr().c_str());
    return std::nullopt;
  };
  {
    const auto started = steady_clock::now();
    GameProcess p(x, game, (dir / "play").string());
    Window w = 0;
    WaitFor(
        [&] {
          for (Window c : FindWindows(d, "４択クイズプログラム Ver")) {
            if (Viewable(d, c) && Title(Grab(d, c))) w = c;
          }
          return w != 0;
        },
        10s);
    if (w == 0) return failed("the title did not appear", p);
    f.toTitleMs = duration<double, std::milli>(steady_clock::now() - started).count();
    const auto shows = [&](bool (*what)(const Picture&), milliseconds timeout) {
      return WaitFor([&] { return what(Grab(d, w)); }, timeout);
    };
    Focus(d, w);
    f.title = Measure(p.Pid(), span);

    PressSpace(d);
    if (!shows(Question, 5000ms)) return failed("no question", p);
    f.window = Measure(p.Pid(), std::min(span, duration<double>(8.0)));
    if (!shows(Judged, 15000ms)) return failed("no judgement", p);
    f.judgement = Measure(p.Pid(), span);

    // Key 1 held through Space: the next question waits for its release.
    Key(d, XK_1, true);
    std::this_thread::sleep_for(150ms);
    Tap(d, XK_space);
    WaitFor([&] { return !Judged(Grab(d, w)); }, 5s);
    f.keyHeld = Measure(p.Pid(), span);
    Key(d, XK_1, false);

    // The other nine questions, answered by no one but the opponents, to the results.
    for (int q = 2; q <= 10; ++q) {
      if (!shows(Judged, 15000ms)) return failed("no judgement", p);
      PressSpace(d);
      if (q < 10 && !WaitFor([&] { return !Judged(Grab(d, w)); }, 5s)) return failed("no next question", p);
    }
    if (!shows(Results, 5000ms)) return failed("no results", p);
    f.results = Measure(p.Pid(), span);
    f.peakMb = static_cast<double>(PeakKilobytes(p.Pid())) / 1024.0;
    RequestClose(d, w);
    p.WaitExit(5s);
  }
  {
    // A question file with a broken record: the error window reports it.
    const fs::path broken = dir / "broken.dat";
    std::ofstream(broken, std::ios::binary) << "0,4142<>4344\r\n7,12345\r\n";
    GameProcess p(x, Launch{game, {broken.string()}}, (dir / "error").string());
    const Window box = WaitForErrorWindow(d, [&] { return p.Running(); });
    if (box == 0) return failed("no error window", p);
    Focus(d, box);
    std::this_thread::sleep_for(300ms);
    f.errorWindow = Measure(p.Pid(), span);
    RequestClose(d, box);
    p.WaitExit(5s);
  }
  return f;
}

void Row(const char* what, const char* goal, Load Figures::*load, const Figures& now,
         const std::optional<Figures>& before) {
  const Load& n = now.*load;
  std::printf("  %-26s %-18s %7.1f /s %6.2f %%", what, goal, n.wakesPerSecond, n.corePercent);
  if (before) {
    const Load& b = (*before).*load;
    std::printf("   %7.1f /s %6.2f %%", b.wakesPerSecond, b.corePercent);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5.0;
  std::string baseline;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--baseline") == 0 && i + 1 < argc) {
      baseline = argv[++i];
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  const duration<double> span(seconds);
  XServer x;
  std::optional<Figures> before;
  if (!baseline.empty()) {
    before = Play(x, baseline, span);
    if (!before) return 1;
  }
  const std::optional<Figures> now = Play(x, GAME_PATH, span);
  if (!now) return 1;

  std::printf("over %.0f s per screen; wake-ups are voluntary context switches of all the game's threads\n",
              seconds);
  std::printf("  %-26s %-18s %20s", "screen", "goal", "this build");
  if (before) std::printf("   %20s", "baseline");
  std::printf("\n");
  Row("title (waits for Space)", "5 /s, 0.1 %", &Figures::title, *now, before);
  Row("answer window", "25 /s, 0.3 %", &Figures::window, *now, before);
  Row("judgement", "5 /s, 0.1 %", &Figures::judgement, *now, before);
  Row("answer key held", "50 /s, 0.3 %", &Figures::keyHeld, *now, before);
  Row("results", "5 /s, 0.1 %", &Figures::results, *now, before);
  Row("error window", "5 /s, 0.1 %", &Figures::errorWindow, *now, before);
  std::printf("start to title on screen: %.0f ms", now->toTitleMs);
  if (before) std::printf(" (baseline %.0f ms)", before->toTitleMs);
  std::printf("\npeak resident memory: %.1f MB (goal 25 MB)", now->peakMb);
  if (before) std::printf(" (baseline %.1f MB)", before->peakMb);
  std::printf("\n");
  return 0;
}
