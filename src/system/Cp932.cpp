#include "system/Cp932.h"

#include <array>
#include <memory>
#include <unordered_map>

#include "system/Cp932Codec.h"

namespace {

constexpr char32_t kNotComputed = 0xFFFFFFFF;
constexpr char32_t kNoCharacter = 0xFFFFFFFE;

}  // namespace

std::optional<char32_t> Cp932ToChar(uint16_t code) {
  // Each code is converted once; a file of many questions repeats the same few thousand.
  static std::unique_ptr<std::array<char32_t, 65536>> table;
  if (!table) {
    table = std::make_unique<std::array<char32_t, 65536>>();
    table->fill(kNotComputed);
  }
  char32_t& slot = (*table)[code];
  if (slot == kNotComputed) slot = SystemCp932ToChar(code).value_or(kNoCharacter);
  if (slot == kNoCharacter) return std::nullopt;
  return slot;
}

std::optional<uint16_t> CharToCp932(char32_t c) {
  static std::unordered_map<char32_t, std::optional<uint16_t>> cache;
  if (auto it = cache.find(c); it != cache.end()) return it->second;
  std::optional<uint16_t> code = SystemCharToCp932(c);
  // Some characters are written as a code that reads back as a look-alike; those would not
  // survive the round trip, so the code page does not count as holding them.
  if (code && Cp932ToChar(*code) != c) code.reset();
  cache.emplace(c, code);
  return code;
}

GameError NoCodeConversion(const char* from, const char* to) {
  return GameError(std::string("文字コード変換 ") + from + " → " + to + " が使えません。");
}

GameError CodeConversionCannotStart(const std::string& reason) {
  return GameError("文字コード変換を始められません（" + reason + "）。");
}
