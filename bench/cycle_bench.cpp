// The game's timing on a real window under Xvfb, in process: the period of the answer window's
// poll cycle and the elapsed time at which the window closes, over a whole match played
// without answers, and how far Wait(100) overshoots. With --sounds the match plays the extras
// mode's sound cues (its other extras off), and the time each request of a wave took is shown.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "PrivateDisplay.h"
#include "conduct/PlayMatch.h"
#include "helpers/CueSound.h"
#include "helpers/M_Function.h"
#include "match/ExtrasPlay.h"
#include "match/Roster.h"
#include "platform/SdlPlatform.h"
#include "quiz/QuestionFile.h"
#include "state/GameState.h"

namespace {

using namespace std::chrono;

// The SDL platform with Space pressed by the bench (for 40 ms every 200 ms, as a player would
// tap it) and the moments of every Refresh and of the first Space query after each window.
class Recording : public Platform {
 public:
  explicit Recording(GameState& g) : g_(g) {}
  Canvas& Window() override { return sdl.Window(); }
  void SetCaption(const std::string& c) override { sdl.SetCaption(c); }
  std::string Caption() const override { return sdl.Caption(); }
  void Show() override { sdl.Show(); }
  void Refresh() override {
    refreshes.push_back(steady_clock::now());
    sdl.Refresh();
  }
  void PumpEvents() override { sdl.PumpEvents(); }
  // The bench's Space is no window event, so a pump that sleeps wakes when Space changes.
  void PumpEventsWithin(int32_t maxIdleMs) override {
    const auto phase = static_cast<int32_t>(NowMs() % 200);
    const int32_t toChange = phase < 40 ? 40 - phase : 200 - phase;
    sdl.PumpEventsWithin(maxIdleMs < 0 ? toChange : std::min(maxIdleMs, toChange));
  }
  int16_t GetAsyncKeyState(int32_t key) override {
    if (key != KEY_SPACE) return sdl.GetAsyncKeyState(key);
    if (g_.questionStart != lastStart_) {  // the judgement's wait: the window has just closed
      lastStart_ = g_.questionStart;
      closedAt.push_back(static_cast<int32_t>(lastTick_ - static_cast<uint32_t>(g_.questionStart)));
      windows.push_back({opened_, refreshes.size()});
    }
    return NowMs() % 200 < 40 ? int16_t{-32768} : int16_t{0};
  }
  uint32_t GetTickCount() override {
    lastTick_ = sdl.GetTickCount();
    if (static_cast<uint32_t>(g_.questionStart) != openTick_ && g_.questionStart != lastStart_) {
      openTick_ = static_cast<uint32_t>(g_.questionStart);
      opened_ = refreshes.size();
    }
    return lastTick_;
  }
  void SleepUntilKeyUp(int32_t ms) override { sdl.SleepUntilKeyUp(ms); }
  void PlayWave(const std::string& fileName, int16_t mode) override {
    const auto start = steady_clock::now();
    sdl.PlayWave(fileName, mode);
    const double ms = duration<double, std::milli>(steady_clock::now() - start).count();
    // The ticks come within the answer window; the judgement's cue after its ten seconds.
    const auto elapsed = static_cast<int32_t>(sdl.GetTickCount() - static_cast<uint32_t>(g_.questionStart));
    (!fileName.empty() && elapsed <= 10000 ? inWindow : outside).push_back(ms);
  }
  [[noreturn]] void EndProcess() override { sdl.EndProcess(); }

  SdlPlatform sdl;
  std::vector<steady_clock::time_point> refreshes;
  std::vector<std::pair<size_t, size_t>> windows;  // refreshes of each answer window
  std::vector<int32_t> closedAt;
  // Milliseconds that each PlayWave took, in the answer windows and elsewhere.
  std::vector<double> inWindow, outside;

 private:
  static int64_t NowMs() { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count(); }

  GameState& g_;
  int32_t lastStart_ = 0;
  uint32_t openTick_ = 0, lastTick_ = 0;
  size_t opened_ = 0;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  const bool sounds = argc > 1 && std::string(argv[1]) == "--sounds";
  setenv("DISPLAY", PrivateDisplay().c_str(), 1);
  static GameState g;
  Recording io(g);
  LoadQuizData(g, io, QUIZDATA_PATH);
  LoadOpponents(g);
  io.Show();
  CueSound cues([] { return std::vector<std::string>{SOUNDS_DIR}; });
  ExtrasPlay x;
  x.settings.on = true;
  for (const ExtraSwitch& s : kExtraSwitches) x.settings.*s.flag = s.flag == &Extras::sounds;
  x.sound = &cues;
  PlayMatch(g, io, sounds ? &x : nullptr);

  std::vector<double> periods;
  for (auto [from, to] : io.windows) {
    for (size_t i = from + 1; i < to; ++i) {
      periods.push_back(duration<double, std::milli>(io.refreshes[i] - io.refreshes[i - 1]).count());
    }
  }
  std::printf("poll cycle over %zu cycles: median %.1f ms, p99 %.1f ms (goal median 100-105 ms)\n",
              periods.size(), Percentile(periods, 0.5), Percentile(periods, 0.99));
  const auto [lo, hi] = std::minmax_element(io.closedAt.begin(), io.closedAt.end());
  std::printf("answer window closed at elapsed %d to %d ms over %zu questions (goal 10000-10110 ms)\n", *lo,
              *hi, io.closedAt.size());
  for (const auto& [where, times] : {std::pair{"in the answer windows", io.inWindow},
                                     std::pair{"elsewhere (device, judgement, results)", io.outside}}) {
    if (times.empty()) continue;
    std::printf("%zu sound requests %s: median %.2f ms, longest %.2f ms\n", times.size(), where,
                Percentile(times, 0.5), *std::max_element(times.begin(), times.end()));
  }

  std::vector<double> over;
  for (int i = 0; i < 200; ++i) {
    const auto start = steady_clock::now();
    Wait(io.sdl, 100);
    over.push_back(duration<double, std::milli>(steady_clock::now() - start).count() - 100.0);
  }
  std::printf("Wait(100) overshoot over %zu waits: median %.2f ms, p99 %.2f ms (goal p99 at most 5 ms)\n",
              over.size(), Percentile(over, 0.5), Percentile(over, 0.99));
  return 0;
}
