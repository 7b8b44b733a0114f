// Code page 932 (Shift_JIS with the NEC and IBM extensions), one character at a time.
#pragma once

#include <cstdint>
#include <optional>

// The character that a code stands for: 0000 to 00FF is the single byte, any other code a lead
// byte and a trail byte. Nothing when the code names no character.
std::optional<char32_t> Cp932ToChar(uint16_t code);

// The code of a character, when the code page holds it and reads it back as the same character.
std::optional<uint16_t> CharToCp932(char32_t c);
