#include "system/Cp932.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "text/GameError.h"

namespace {

constexpr char32_t kNotComputed = 0xFFFFFFFF;
constexpr char32_t kNoCharacter = 0xFFFFFFFE;

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw GameError(std::string("文字コード変換 ") + from + " → " + to + " が使えません。");
    }
  }
  ~Converter() { iconv_close(cd_); }
  // Converts all of `in`; false when any of it is no character of the source code page.
  bool Convert(const char* in, size_t inLen, char* out, size_t& outLen) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    char* dst = out;
    size_t left = outLen;
    if (iconv(cd_, &src, &inLen, &dst, &left) == static_cast<size_t>(-1) || inLen != 0) return false;
    if (iconv(cd_, nullptr, nullptr, &dst, &left) == static_cast<size_t>(-1)) return false;
    outLen -= left;
    return true;
  }

 private:
  iconv_t cd_;
};

char32_t Decode(uint16_t code) {
  static Converter converter("UTF-32LE", "CP932");
  char in[2];
  size_t inLen = 0;
  if (code > 0xFF) in[inLen++] = static_cast<char>(code >> 8);
  in[inLen++] = static_cast<char>(code & 0xFF);
  unsigned char out[16];
  size_t outLen = sizeof out;
  // Exactly one character, made of every byte of the code, or none at all.
  if (!converter.Convert(in, inLen, reinterpret_cast<char*>(out), outLen) || outLen != 4) {
    return kNoCharacter;
  }
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

}  // namespace

std::optional<char32_t> Cp932ToChar(uint16_t code) {
  // Each code is converted once; a file of many questions repeats the same few thousand.
  static std::unique_ptr<std::array<char32_t, 65536>> table;
  if (!table) {
    table = std::make_unique<std::array<char32_t, 65536>>();
    table->fill(kNotComputed);
  }
  char32_t& slot = (*table)[code];
  if (slot == kNotComputed) slot = Decode(code);
  if (slot == kNoCharacter) return std::nullopt;
  return slot;
}

std::optional<uint16_t> CharToCp932(char32_t c) {
  static Converter converter("CP932", "UTF-32LE");
  static std::unordered_map<char32_t, std::optional<uint16_t>> cache;
  if (auto it = cache.find(c); it != cache.end()) return it->second;
  const char in[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                      static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
  unsigned char out[8];
  size_t outLen = sizeof out;
  std::optional<uint16_t> code;
  if (converter.Convert(in, sizeof in, reinterpret_cast<char*>(out), outLen) &&
      (outLen == 1 || outLen == 2)) {
    const auto value = static_cast<uint16_t>(outLen == 1 ? out[0] : (out[0] << 8 | out[1]));
    // Some characters are written as a code that reads back as a look-alike; those would not
    // survive the round trip, so the code page does not count as holding them.
    if (Cp932ToChar(value) == c) code = value;
  }
  cache.emplace(c, code);
  return code;
}
