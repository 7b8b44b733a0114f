// The display and input layer: everything the game needs from the outside world. The window
// on SDL implements it for play, a scripted platform with a virtual clock for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "state/Random.h"
#include "system/Sound.h"

// Key codes that the game queries.
constexpr int32_t KEY_SPACE = 32;
constexpr int32_t KEY_1 = 49;  // the digit keys 1 to 4 of the main keyboard are 49 to 52
// Only the extras mode asks for these: the digits 5 to 9 follow on from KEY_1 (up to 57), and
// the letters have their capitals' codes, the arrows the codes Windows gives them.
constexpr int32_t KEY_9 = 57;
constexpr int32_t KEY_LEFT = 37;
constexpr int32_t KEY_RIGHT = 39;
constexpr int32_t KEY_M = 77;
constexpr int32_t KEY_R = 82;
constexpr int32_t KEY_S = 83;

// A click of the mouse's main button or a tap, in pixels of the 640 x 320 surface.
struct Click {
  int x = 0;
  int y = 0;
  bool operator==(const Click&) const = default;
};

// PumpEventsWithin's limit that waits for the next event however long it takes.
constexpr int32_t kNoTimeLimit = -1;

// Whether a key query's result says that the key is down at this moment, not only that it was
// pressed since the previous query.
constexpr bool IsDownNow(int16_t keyState) { return keyState < 0; }

class Platform {
 public:
  virtual ~Platform() = default;

  // frmMain's persistent surface with its pen, text style and picMsg.
  virtual Canvas& Window() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void Show() = 0;
  // Brings the visible picture up to date with the surface at once.
  virtual void Refresh() = 0;
  // Handles every waiting window event and returns; a close request from outside ends the
  // program here.
  virtual void PumpEvents() = 0;
  // Sleeps until a window event arrives or maxIdleMs have passed (kNoTimeLimit: until an event;
  // 0: not at all), then handles every waiting event as PumpEvents does. A key press is an
  // event, so it ends the sleep at once.
  virtual void PumpEventsWithin(int32_t maxIdleMs) = 0;
  // Nonzero when the key is down now or has been pressed since the previous query of it; the
  // sign bit is set while it is down now (IsDownNow).
  virtual int16_t GetAsyncKeyState(int32_t key) = 0;
  // The first click or tap since the previous call, if one came. Only the extras mode asks; a
  // click is a window event, so it ends a pump's sleep as a key press does.
  virtual std::optional<Click> TakeClick() { return std::nullopt; }
  // Milliseconds; only ever used as the difference of two readings.
  virtual uint32_t GetTickCount() = 0;
  // Sleeps until a key comes up or maxMs have passed, handling no window events: they wait, in
  // their order, for the next pump.
  virtual void SleepUntilKeyUp(int32_t maxMs) = 0;
  // Ends the process with status 0, running nothing more of the game.
  [[noreturn]] virtual void EndProcess() = 0;

  // The game's one random generator.
  virtual Random& Rng() { return random_; }

  // The helper module's wave playback (system/Sound.h), here so that tests can hear what the
  // game asks to play. Only the extras mode's sound cues call it.
  virtual void PlayWave(const std::string& fileName, int16_t mode) { ::PlayWave(fileName, mode); }

 private:
  Random random_;
};
