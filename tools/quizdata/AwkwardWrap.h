// Where the game's measured wrap of a question text makes a line that a reader trips on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Why the wrap before text[at] reads badly: the new line starts with closing punctuation or a
// small kana, or the wrap splits a run of katakana. Nothing when the wrap is fine.
std::optional<std::string> AwkwardWrap(const std::u32string& text, size_t at);

// The characters around the wrap before text[at], with "｜" where the line breaks: "…金メダリ｜スト…".
std::string WrapPlace(const std::u32string& text, size_t at);
