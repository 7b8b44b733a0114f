// The game's title: the title screen shows it, the window's caption and the error window begin
// with it, and a second start on Windows finds the running game's window by it.
#pragma once

#include "GameFacts.h"

inline constexpr const char* kGameTitle = YONTAKU_GAME_TITLE;

// The caption is the title, this mark, the version and the author.
inline constexpr const char* kCaptionVersionMark = " Ver";
inline constexpr const char* kCaptionAuthor = " by Morvane";
