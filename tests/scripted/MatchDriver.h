// Plays the keys of a whole match on the scripted platform.
#pragma once

#include <functional>

#include "ScriptedPlatform.h"
#include "state/GameState.h"

// Plays the keys of a match: Space taps all along (only the waits for Space look at it), and
// per question an answer key held from a chosen moment of its answer window.
class MatchDriver {
 public:
  struct Answer {
    int key = 0;          // 1 to 4; 0 for no answer
    int32_t atMs = 1500;  // from the window's opening
    int32_t holdMs = 150;
  };
  MatchDriver(GameState& g, ScriptedPlatform& io, std::function<Answer(const GameState&)> plan)
      : g_(g), io_(io), plan_(std::move(plan)) {
    io_.keyDown = [this](int32_t key) { return Down(key); };
  }

 private:
  bool Down(int32_t key) {
    if (key == KEY_SPACE) return io_.NowMs() % 200 < 40;
    // A question's window is open once questionStart has moved on from the last one's.
    if (g_.questionNo != question_) {
      question_ = g_.questionNo;
      open_ = false;
      staleStart_ = g_.questionStart;
    }
    if (!open_ && g_.questionStart != staleStart_) {
      open_ = true;
      answer_ = plan_(g_);
    }
    if (!open_ || answer_.key == 0 || key != KEY_1 - 1 + answer_.key) return false;
    const auto elapsed = static_cast<int32_t>(io_.PeekTick() - static_cast<uint32_t>(g_.questionStart));
    return elapsed >= answer_.atMs && elapsed < answer_.atMs + answer_.holdMs;
  }

  GameState& g_;
  ScriptedPlatform& io_;
  std::function<Answer(const GameState&)> plan_;
  int16_t question_ = -1;
  int32_t staleStart_ = 0;
  bool open_ = false;
  Answer answer_;
};
