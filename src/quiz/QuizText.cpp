#include "quiz/QuizText.h"

#include <cstdio>

#include "system/Cp932.h"
#include "text/GameError.h"
#include "text/Text.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string DecodeChecked(std::string_view text, uint16_t key, int64_t line, const char* half,
                          std::vector<QuizProblem>& problems) {
  std::string result;
  result.reserve(text.size());
  bool reportedUndefined = false;
  // Groups of four characters; a shorter final group is read by its digits alone.
  for (size_t off = 0; off < text.size(); off += 4) {
    const std::string_view group = text.substr(off, 4);
    uint32_t value = 0;
    for (size_t k = 0; k < group.size(); ++k) {
      const int digit = HexValue(group[k]);
      if (digit < 0) {
        problems.push_back({line, std::string(half) + "の " + std::to_string(off + k + 1) + " 文字目 " +
                                      ShownByte(group[k]) +
                                      " は16進数字ではありません（使えるのは 0-9, A-F, a-f）。"});
        return result;
      }
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    const auto code = static_cast<uint16_t>(value ^ key);
    if (auto c = Cp932ToChar(code)) {
      AppendUtf8(result, *c);
    } else {
      // A code that names no character is shown as "?" rather than stopping the game.
      result += '?';
      if (!reportedUndefined) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", code);
        problems.push_back({line,
                            std::string(half) + "の " + std::to_string(off / 4 + 1) + " 文字目の文字コード " +
                                hex + " はシフトJIS（CP932）の文字ではないため「?」と表示されます。",
                            false});
        reportedUndefined = true;
      }
    }
  }
  return result;
}

std::string DecodeQuizText(std::string_view text, uint16_t key) {
  std::vector<QuizProblem> ignored;
  // Characters that are no hex digit are stopped at load time; here they simply end the text.
  return DecodeChecked(text, key, 0, "", ignored);
}

std::string ScrambleQuizText(std::string_view text, uint16_t key) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char32_t c : Utf8ToChars(text)) {
    const auto code = CharToCp932(c);
    if (!code) throw GameError("「" + CharToUtf8(c) + "」はシフトJIS（CP932）で書けない文字です。");
    const auto value = static_cast<uint16_t>(*code ^ key);
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  }
  return out;
}
