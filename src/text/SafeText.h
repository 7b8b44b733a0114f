// Text from a file, made safe to show in a message: on a terminal it cannot move the cursor,
// set a title or break the one-problem-per-line form; in the error window it stays short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with control characters, bidirectional overrides and bytes that are not UTF-8 written
// out visibly: "\x1B", "\r", "\n", "\t", "\u202E", "\xC0".
std::string Visible(std::string_view text);

// The first maxChars characters of the text, made visible, with "…" when there was more. Only
// the part shown is looked at, so a line of any length costs the same.
constexpr size_t kExcerptChars = 40;
std::string Excerpt(std::string_view text, size_t maxChars = kExcerptChars);
