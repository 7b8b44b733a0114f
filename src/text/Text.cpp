#include "text/Text.h"

Utf8Char NextUtf8(std::string_view text, size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  if (b < 0x80) return {b, 1, Utf8Fault::None};
  const size_t extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
  if (extra == 0) return {0, 1, Utf8Fault::BadByte};
  char32_t c = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  size_t k = 1;
  for (; k <= extra && pos + k < text.size(); ++k) {
    const auto t = static_cast<unsigned char>(text[pos + k]);
    if ((t & 0xC0) != 0x80) break;
    c = (c << 6) | (t & 0x3F);
  }
  if (k <= extra) return {0, k, Utf8Fault::Truncated};
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra]) return {0, k, Utf8Fault::Overlong};
  if (c >= 0xD800 && c <= 0xDFFF) return {0, k, Utf8Fault::Surrogate};
  if (c > 0x10FFFF) return {0, k, Utf8Fault::TooLarge};
  return {c, k, Utf8Fault::None};
}

std::u32string Utf8ToChars(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Utf8Char next = NextUtf8(text, i);
    if (next.fault != Utf8Fault::None) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(next.c);
    i += next.length;
  }
  return out;
}

void AppendUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string CharToUtf8(char32_t c) {
  std::string s;
  AppendUtf8(s, c);
  return s;
}

std::string ToWide(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      out += CharToUtf8(U'\uFF10' + static_cast<char32_t>(ch - '0'));
    } else if (ch == ' ') {
      out += "\u3000";
    } else {
      out += ch;
    }
  }
  return out;
}

std::string ToWide(long value) { return ToWide(std::to_string(value)); }

std::string NumberField(long value, int width) {
  // Blanks, then a blank where a minus sign would stand, then the digits; appended in place,
  // because GCC 12 warns wrongly (-Wrestrict, its bug 105329) about a chain of `+` here.
  std::string padded(static_cast<size_t>(width) + (value < 0 ? 0 : 1), ' ');
  padded.append(std::to_string(value));
  return padded.substr(padded.size() - static_cast<size_t>(width));
}
