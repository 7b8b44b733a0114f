// Small text helpers: UTF-8 characters and the full-width forms of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What is wrong with a byte sequence that is not UTF-8.
enum class Utf8Fault {
  None,
  BadByte,    // a byte that cannot begin a character (80-BF, F8-FF)
  Truncated,  // a lead byte without all of its continuation bytes
  Overlong,   // a character written in more bytes than it needs (C0 AF for "/")
  Surrogate,  // U+D800 to U+DFFF, which UTF-8 may not hold
  TooLarge,   // beyond U+10FFFF
};

// One character read strictly from text at pos: its code point and its length in bytes, or the
// fault with the length of the offending bytes (at least 1).
struct Utf8Char {
  char32_t c = 0;
  size_t length = 1;
  Utf8Fault fault = Utf8Fault::None;
};
Utf8Char NextUtf8(std::string_view text, size_t pos);

// The characters of a UTF-8 text as code points; every byte of a malformed sequence stands for
// U+FFFD, so an overlong form never turns into the character it imitates.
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
