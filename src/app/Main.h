// modProg: start-up and the main loop (Main).
#pragma once

#include <cstdint>
#include <string>

#include "YontakuVersion.h"
#include "text/GameTitle.h"

struct ExtrasPlay;
struct GameState;
class Platform;

inline const std::string kVersion = YONTAKU_VERSION;

// The window's caption before the question count is added to it.
inline std::string Caption() {
  return std::string(kGameTitle) + kCaptionVersionMark + kVersion + kCaptionAuthor;
}

// Loads the questions from `questionFile` and the roster, shows the window and alternates for
// ever between the title and a match. The single-instance check and the search for the question
// file happen before, in the entry. With `x` (the extras mode's settings and records, read by
// the entry) the title and the matches play the extras.
[[noreturn]] void Main(GameState& g, Platform& io, uint64_t seed, const std::string& questionFile,
                       ExtrasPlay* x = nullptr);
