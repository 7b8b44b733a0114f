// Start-up, the main loop and the title screen.
#pragma once

#include <cstdint>
#include <string>

struct GameState;
class Platform;

inline const std::string kCaptionTitle = "４択クイズプログラム Ver";
inline const std::string kVersion = "0.04";
inline const std::string kCaptionAuthor = " by Morvane";

// Loads the questions and the roster, shows the window and alternates for ever between the
// title and a match. The single-instance check and the seeding happen before, in the entry.
[[noreturn]] void Main(GameState& g, Platform& io, uint64_t seed);

// The window's close-request event: a request from outside the program (any mode but 1) ends
// the process at once.
void Form_QueryUnload(Platform& io, int16_t& cancel, int16_t unloadMode);

void ShowTitle(Platform& io);
