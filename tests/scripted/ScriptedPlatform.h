// A platform for tests: a virtual clock that moves on every tick read, key query and event
// pump, and jumps to the next key change when the game sleeps; keys held over stretches of that
// clock; the game's canvas off-screen with the real font
// and a log of drawing calls. A whole match runs in milliseconds of real time.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

// Thrown where the game would end the process after a close request.
struct CloseRequested {};

// Random draws that come from a queue first, then from the seeded generator.
class ScriptedRandom : public Random {
 public:
  double Next() override;
  std::deque<double> queue;
  int draws = 0;
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(uint32_t startTick = 1000);

  Canvas& Window() override { return *canvas_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void Show() override { shown = true; }
  void Refresh() override;
  void PumpEvents() override;
  void PumpEventsWithin(int32_t maxIdleMs) override;
  int16_t GetAsyncKeyState(int32_t key) override;
  uint32_t GetTickCount() override;
  std::optional<Click> TakeClick() override;
  void SleepUntilKeyUp(int32_t maxMs) override;
  [[noreturn]] void EndProcess() override { throw CloseRequested{}; }
  Random& Rng() override { return random; }
  // Records the request and plays nothing.
  void PlayWave(const std::string& fileName, int16_t mode) override {
    waves.push_back({fileName, mode, NowMs()});
  }

  // Key `key` is down from `from` to `to` (virtual milliseconds since the start, to excluded).
  void Press(int32_t key, uint64_t from, uint64_t to);
  // A click or tap at (x, y) at `atMs` (virtual milliseconds since the start).
  void ClickAt(int x, int y, uint64_t atMs);
  // Further keys: down whenever this says so (read at every query).
  std::function<bool(int32_t key)> keyDown;
  // Called after every event pump.
  std::function<void()> onPump;
  // A close request from outside arrives at the first pump at or after this time.
  uint64_t closeAt = UINT64_MAX;

  uint64_t NowMs() const { return nowUs_ / 1000; }
  // The tick count now, without moving the clock.
  uint32_t PeekTick() const { return startTick_ + static_cast<uint32_t>(nowUs_ / 1000); }
  void Advance(uint64_t ms) { nowUs_ += ms * 1000; }
  void ClearLog() { canvas_->ClearLog(); }
  const std::vector<std::string>& Log() const { return canvas_->Log(); }
  // The log entries that contain `part`.
  std::vector<std::string> LogWith(const std::string& part) const;

  ScriptedRandom random;
  bool shown = false;
  int tickReads = 0;
  int pumps = 0;
  int keyQueries = 0;
  int refreshes = 0;
  // Times the game gave the processor away (PumpEventsWithin with nothing waiting, and
  // SleepUntilKeyUp): each ends in one wake-up.
  int sleeps = 0;
  // What each PumpEventsWithin allowed the pump to wait for an event.
  std::vector<int32_t> idleLimits;
  // Every wave the game asked to play, in order.
  struct WaveRequest {
    std::string fileName;
    int16_t mode;
    uint64_t atMs;  // virtual milliseconds since the start
  };
  std::vector<WaveRequest> waves;

  // How far each operation moves the virtual clock, in microseconds.
  uint64_t tickStepUs = 10;
  uint64_t queryStepUs = 10;
  uint64_t pumpStepUs = 1000;

 private:
  struct Hold {
    int32_t key;
    uint64_t fromUs, toUs;
  };
  // The game's keys (Space, 1 to 4), down or not, now.
  using Keys = std::array<bool, 5>;
  Keys KeysNow();
  struct Tap {
    Click at;
    uint64_t us;
  };
  // Whether a scripted click came in (fromUs, toUs].
  bool ClickIn(uint64_t fromUs, uint64_t toUs) const;
  // Whether a scripted press began (when `starts`) or ended (when `ends`) in (fromUs, toUs].
  bool HoldEdge(uint64_t fromUs, uint64_t toUs, bool starts, bool ends) const;
  // Moves the clock on a millisecond at a time until `wake` says so or limitMs have passed
  // (kNoTimeLimit: for ever, which a test that hangs turns into a failure).
  void SleepUntil(int32_t limitMs, const std::function<bool(uint64_t fromUs)>& wake);

  std::unique_ptr<Canvas> canvas_;
  std::string caption_;
  uint32_t startTick_;
  uint64_t nowUs_ = 0;
  std::vector<Hold> holds_;
  std::vector<Tap> clicks_;
  uint64_t lastClickQueryUs_ = 0;
  std::map<int32_t, uint64_t> lastQueryUs_;
  // The keys as the last pump left them: a change since is an event that waits for the next.
  uint64_t lastPumpUs_ = 0;
  Keys keysAtPump_{};
};

// The font every test canvas uses (looked up once).
const FontFace& TestFace();
