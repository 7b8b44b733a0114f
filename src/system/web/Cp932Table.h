// Code page 932 as glibc's iconv converts it, made at build time by tools/web/cp932-table.
#pragma once

#include <cstddef>
#include <cstdint>

struct Cp932Pair {
  uint16_t from;
  uint16_t to;
};

// Every code that stands for a character, with the character, in the order of the codes.
extern const Cp932Pair kCp932Chars[];
extern const std::size_t kCp932CharsCount;

// Every character for which iconv writes a code of one or two bytes, with that code, in the
// order of the characters. Some of these codes read back as another character.
extern const Cp932Pair kCp932Codes[];
extern const std::size_t kCp932CodesCount;
