#pragma once

#include <cstdint>

// The key that every question file is scrambled with, set once when the game is built.
extern const uint16_t kQuizKey;
