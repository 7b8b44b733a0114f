// One system's own code page 932 conversion, without caches or the round-trip rule, which
// Cp932.cpp adds the same way on every system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/GameError.h"

// The character that a code stands for (0000-00FF a single byte, else lead and trail byte), as
// the system converts it; nothing when the system finds no character made of exactly those bytes.
std::optional<char32_t> SystemCp932ToChar(uint16_t code);

// The code that the system writes for the character; nothing when it writes none or more than
// two bytes.
std::optional<uint16_t> SystemCharToCp932(char32_t c);

// The error for a system that cannot convert between the two encodings.
GameError NoCodeConversion(const char* from, const char* to);
// The error for a conversion that the system could not start for another cause (no file
// descriptor left, no memory), in the system's words.
GameError CodeConversionCannotStart(const std::string& reason);
