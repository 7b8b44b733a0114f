#include "tools/quizdata/Characters.h"

#include <cstdio>

#include "text/SafeText.h"
#include "text/Text.h"

std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

std::string ShownChar(char32_t c) {
  const bool privateUse = (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
  if (privateUse) return "私用文字 " + CodePoint(c);
  return "「" + Visible(CharToUtf8(c)) + "」(" + CodePoint(c) + ")";
}

bool IsBlankOnly(std::string_view text) {
  for (char32_t c : Utf8ToChars(text)) {
    if (c != U' ' && c != U'\u3000') return false;
  }
  return true;
}
