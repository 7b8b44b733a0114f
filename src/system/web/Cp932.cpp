// The browser's C library converts no code page 932: the game looks the codes up in a table made
// from the desktop's iconv when the game was built, so that both read every code alike.
#include <algorithm>

#include "system/Cp932Codec.h"
#include "system/web/Cp932Table.h"

namespace {

std::optional<uint16_t> Find(const Cp932Pair* pairs, std::size_t count, uint16_t from) {
  const Cp932Pair* end = pairs + count;
  const Cp932Pair* it =
      std::lower_bound(pairs, end, from, [](const Cp932Pair& p, uint16_t key) { return p.from < key; });
  if (it == end || it->from != from) return std::nullopt;
  return it->to;
}

}  // namespace

std::optional<char32_t> SystemCp932ToChar(uint16_t code) {
  if (const auto c = Find(kCp932Chars, kCp932CharsCount, code)) return static_cast<char32_t>(*c);
  return std::nullopt;
}

std::optional<uint16_t> SystemCharToCp932(char32_t c) {
  if (c > 0xFFFF) return std::nullopt;  // the code page holds no character beyond the plane
  return Find(kCp932Codes, kCp932CodesCount, static_cast<uint16_t>(c));
}
