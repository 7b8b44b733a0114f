// The game's title: the title screen shows it, the window's caption and the error window begin
// with it, and a second start on Windows finds the running game's window by it.
#pragma once

inline constexpr const char* kGameTitle = "４択クイズプログラム";

// The caption is the title, this mark, the version and the author.
inline constexpr const char* kCaptionVersionMark = " Ver";
inline constexpr const char* kCaptionAuthor = " by Morvane";
