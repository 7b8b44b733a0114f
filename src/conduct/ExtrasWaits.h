// The waits of the extras mode: Space, a click or a tap goes on, and M mutes on every screen.
#pragma once

#include <optional>

#include "helpers/KeyPresses.h"

class Platform;
struct ExtrasPlay;

// Waits for Space as the game always does; in the extras mode a click or a tap anywhere goes on
// too (with the mouse-and-touch switch on) and M toggles the sound. `x` null: the plain game.
void WaitToGoOn(Platform& io, ExtrasPlay* x);

// WaitToGoOn in the extras mode, which R ends as well: true when R did, for the records screen.
bool WaitToGoOnOrRecords(Platform& io, ExtrasPlay& x);

// M during the answer window: looked at once per poll cycle, once per press.
class MuteKey {
 public:
  // Looks at nothing in the plain game (`x` null or the mode off).
  MuteKey(Platform& io, ExtrasPlay* x);
  void Look();

 private:
  ExtrasPlay* x_;
  std::optional<KeyPresses> keys_;
};
