// The display and input layer: everything the game needs from the outside world. The window
// on SDL implements it for play, a scripted platform with a virtual clock for tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Random.h"

// Key codes that the game queries.
constexpr int32_t KEY_SPACE = 32;
constexpr int32_t KEY_1 = 49;  // the digit keys 1 to 4 of the main keyboard are 49 to 52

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
  // Handles every waiting window event; a close request from outside ends the program here.
  virtual void PumpEvents() = 0;
  // The same, but when no event is waiting the pump waits for one no longer than maxIdleMs
  // (none at all when it is 0 or less), so that a timed wait ends on time.
  virtual void PumpEventsWithin(int32_t maxIdleMs) {
    (void)maxIdleMs;
    PumpEvents();
  }
  // Nonzero when the key is down now or has been pressed since the previous query of it.
  virtual int16_t GetAsyncKeyState(int32_t key) = 0;
  // Milliseconds; only ever used as the difference of two readings.
  virtual uint32_t GetTickCount() = 0;
  // Gives the processor away for about this long, handling no events.
  virtual void Sleep(uint32_t milliseconds) = 0;
  // Ends the process with status 0, running nothing more of the game.
  [[noreturn]] virtual void EndProcess() = 0;

  // The game's one random generator.
  virtual Random& Rng() { return random_; }

 private:
  Random random_;
};
