// The switch of おまけモード, read alike by the desktop's command line and the page's, with the
// messages of both, once.
#pragma once

#include <optional>
#include <ostream>

// The mode that YONTAKU_EXTRAS asks for: on for "1", off for "0", empty or unset. Any other value
// is refused with a message on `err` and gives nothing.
std::optional<bool> ExtrasFromEnvironment(const char* value, std::ostream& err);

// The page passes no argument but the switch; anything else is its own mistake.
inline constexpr const char* kExtrasOption = "--extras";
inline constexpr const char* kPageArgumentsMessage =
    "yontaku: ブラウザーで遊ぶゲームが受け取る引数は --extras だけです。\n";
