#include "system/TableEncoding.h"

#include <optional>

#include "system/Cp932.h"
#include "text/Text.h"

namespace {

bool IsUtf8(const std::string& bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const Utf8Char next = NextUtf8(bytes, pos);
    if (next.fault != Utf8Fault::None) return false;
    pos += next.length;
  }
  return true;
}

// Where UTF-16 text cannot be read: the byte offset, and why.
struct Utf16Fault {
  size_t at = 0;
  const char* why = nullptr;
};

// The text, or where it stops being UTF-16: a unit cut short, a surrogate without its partner.
std::string FromUtf16(const std::string& bytes, bool bigEndian, std::optional<Utf16Fault>& fault) {
  const auto unit = [&](size_t at) -> char32_t {
    const auto hi = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
    const auto lo = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  std::string out;
  for (size_t at = 2; at < bytes.size(); at += 2) {
    if (at + 1 >= bytes.size()) {
      fault = Utf16Fault{at, "最後の 1 バイトが半端です。2 バイトで 1 単位のはずです"};
      return out;
    }
    char32_t c = unit(at);
    if (c >= 0xDC00 && c <= 0xDFFF) {
      fault = Utf16Fault{at, "下位サロゲートが単独であります"};
      return out;
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      const char32_t low = at + 3 < bytes.size() ? unit(at + 2) : 0;
      if (low < 0xDC00 || low > 0xDFFF) {
        fault = Utf16Fault{at, "上位サロゲートの後に下位サロゲートがありません"};
        return out;
      }
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// The line of the text read so far on which the next character stands.
size_t LineAfter(const std::string& text) {
  size_t line = 1;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) ++line;
  }
  return line;
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Nothing when any byte or pair is no character of code page 932.
std::optional<std::string> FromCp932(const std::string& bytes) {
  std::string out;
  for (size_t at = 0; at < bytes.size(); ++at) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      continue;
    }
    uint16_t code = b;
    if (IsLeadByte(b)) {
      if (at + 1 >= bytes.size()) return std::nullopt;
      code = static_cast<uint16_t>(b << 8 | static_cast<unsigned char>(bytes[++at]));
    } else if (b < 0xA1 || b > 0xDF) {
      return std::nullopt;  // 80, A0 and FD to FF begin no character
    }
    const std::optional<char32_t> c = Cp932ToChar(code);
    if (!c) return std::nullopt;
    AppendUtf8(out, *c);
  }
  return out;
}

}  // namespace

TableText TableToUtf8(std::string bytes) {
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  const bool littleMark = bytes.compare(0, 2, "\xFF\xFE") == 0;
  if (littleMark || bytes.compare(0, 2, "\xFE\xFF") == 0) {
    const char* name = littleMark ? "UTF-16LE" : "UTF-16BE";
    std::optional<Utf16Fault> fault;
    std::string text = FromUtf16(bytes, !littleMark, fault);
    if (!fault) return {std::move(text), name, {}};
    return {{},
            name,
            std::string(name) + " の印で始まりますが、" + std::to_string(LineAfter(text)) +
                " 行目（ファイルの " + std::to_string(fault->at + 1) + " バイト目）から " + name +
                " として読めません（" + fault->why + "）"};
  }
  if (IsUtf8(bytes)) return {std::move(bytes), {}, {}};
  if (std::optional<std::string> text = FromCp932(bytes)) return {std::move(*text), "シフトJIS（CP932）", {}};
  return {std::move(bytes), {}, "文字コードが UTF-8 でもシフトJIS（CP932）でもありません"};
}
