// The game on its title screen under Xvfb: time from process start to the title on screen,
// processor time and wake-ups while the title waits for Space, and peak resident memory.
#include <unistd.h>

#include <algorithm>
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

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  // Arguments after SECONDS go to the game, such as --scale 2.
  std::vector<std::string> gameArgs(argv + std::min(argc, 2), argv + argc);
  XServer x(1600, 900);  // room for the window at every scale up to 2
  const auto dir = std::filesystem::temp_directory_path() / ("yontaku-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto started = steady_clock::now();
  GameProcess game(x, Launch{GAME_PATH, gameArgs}, dir.string());
  Window w = 0;
  const bool up = WaitFor(
      [&] {
        for (Window c : FindWindows(x.display(), "４択クイズプログラム Ver")) {
          if (!Viewable(x.display(), c)) continue;
          const Picture p = Grab(x.display(), c);
          const int s = p.width / 640;  // the scale the window shows the picture at
          if (s > 0 && p.Count(176 * s, 272 * s, 460 * s, 293 * s, 0xFFFF00) > 100 * s * s) w = c;
        }
        return w != 0;
      },
      std::chrono::seconds(10));
  if (!up) {
    std::fprintf(stderr, "the title did not appear: %s\n", game.Stderr().c_str());
    return 1;
  }
  const double toTitleMs = duration<double, std::milli>(steady_clock::now() - started).count();

  const double cpuBefore = CpuSeconds(game.Pid());
  const long wakesBefore = VoluntarySwitches(game.Pid());
  const auto wallBefore = steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double cpu = CpuSeconds(game.Pid()) - cpuBefore;
  const long wakes = VoluntarySwitches(game.Pid()) - wakesBefore;
  const double wall = duration<double>(steady_clock::now() - wallBefore).count();

  std::printf("start to title on screen: %.0f ms (goal 250 ms)\n", toTitleMs);
  std::printf(
      "processor while the title waits: %.2f s over %.1f s = %.2f %% of a core (goal 0.1 %%; a pump that never waits: 100 %%)\n",
      cpu, wall, 100.0 * cpu / wall);
  std::printf("wake-ups while the title waits: %.1f a second (goal at most 5)\n",
              static_cast<double>(wakes) / wall);
  std::printf("peak resident memory: %.1f MB (goal 25 MB)\n",
              static_cast<double>(PeakKilobytes(game.Pid())) / 1024.0);
  RequestClose(x.display(), w);
  game.WaitExit(std::chrono::seconds(5));
  std::filesystem::remove_all(dir);
  return 0;
}
