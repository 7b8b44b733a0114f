// The five colours that the screens use.
#pragma once

#include <cstdint>
#include <string_view>

enum class Colour : uint32_t {
  Black = 0x000000,
  White = 0xFFFFFF,
  Cyan = 0x00FFFF,
  Green = 0x00FF00,
  Yellow = 0xFFFF00,
};

constexpr uint8_t Red(Colour c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) >> 16); }
constexpr uint8_t Green(Colour c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) >> 8); }
constexpr uint8_t Blue(Colour c) { return static_cast<uint8_t>(static_cast<uint32_t>(c)); }

constexpr std::string_view ColourName(Colour c) {
  switch (c) {
    case Colour::Black: return "black";
    case Colour::White: return "white";
    case Colour::Cyan: return "cyan";
    case Colour::Green: return "green";
    case Colour::Yellow: return "yellow";
  }
  return "?";
}
