// Presses of keys that a screen acts on once per press (the extras mode's letter and digit
// keys), however long each is held.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class Platform;

class KeyPresses {
 public:
  // Forgets presses that came before: each key is queried once, and a key held now counts only
  // after it has been released.
  KeyPresses(Platform& io, const std::vector<int32_t>& keys);
  // Whether `key` went down since it was last seen up: true once per press.
  bool Pressed(int32_t key);

 private:
  Platform& io_;
  std::map<int32_t, bool> down_;
};
