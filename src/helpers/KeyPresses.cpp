#include "helpers/KeyPresses.h"

#include "platform/Platform.h"

KeyPresses::KeyPresses(Platform& io, const std::vector<int32_t>& keys) : io_(io) {
  for (const int32_t key : keys) down_[key] = io_.GetAsyncKeyState(key) != 0;
}

bool KeyPresses::Pressed(int32_t key) {
  const int16_t state = io_.GetAsyncKeyState(key);
  bool& wasDown = down_[key];
  const bool pressed = state != 0 && !wasDown;
  // A press already over when the query came (state 1) leaves the key up.
  wasDown = IsDownNow(state);
  return pressed;
}
