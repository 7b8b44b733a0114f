// How the tool's messages name characters, and which texts count as blank.
#pragma once

#include <string>
#include <string_view>

// "U+301C".
std::string CodePoint(char32_t c);

// A character as a message shows it: 「〜」(U+301C), or "私用文字 U+E000" for a private-use
// character, which has no face of its own to show.
std::string ShownChar(char32_t c);

// True for a text of nothing but half-width and full-width blanks, or none at all: a question
// or choice that the screen would show as empty.
bool IsBlankOnly(std::string_view text);
