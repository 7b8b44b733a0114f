// Writes this system's code page 932 conversion to a file as text, one line per code and one per
// character of the Basic Multilingual Plane that the code page holds, so that the Linux and the
// Windows conversions can be compared line for line:
//   8140 3000        code 0x8140 reads as U+3000
//   8740 -           code 0x8740 names no character
//   c 3042 82a0      U+3042 is written as 0x82A0
// The file is written as bytes, with the same line ends on every system.
//   cp932-table OUT
#include <cstdio>

#include "system/Cp932.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cp932-table OUT\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  for (unsigned code = 0; code <= 0xFFFF; ++code) {
    if (const auto c = Cp932ToChar(static_cast<uint16_t>(code))) {
      std::fprintf(out, "%04x %04x\n", code, static_cast<unsigned>(*c));
    } else {
      std::fprintf(out, "%04x -\n", code);
    }
  }
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (const auto code = CharToCp932(c)) std::fprintf(out, "c %04x %04x\n", static_cast<unsigned>(c), *code);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
