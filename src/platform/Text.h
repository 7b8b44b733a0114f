// Small text helpers: UTF-8 characters and the full-width forms of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The characters of a UTF-8 text as code points; a malformed byte stands for U+FFFD.
std::u32string Utf8ToChars(std::string_view text);
std::string CharToUtf8(char32_t c);
void AppendUtf8(std::string& out, char32_t c);

// Digits and blanks turned into their full-width forms; other characters stay as they are.
std::string ToWide(std::string_view text);
std::string ToWide(long value);

// A number right-aligned in a field of `width` characters, built as the header does: the number
// with a blank in front (a minus sign for a negative one), padded on the left, cut to its last
// `width` characters.
std::string NumberField(long value, int width);
