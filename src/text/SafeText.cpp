#include "text/SafeText.h"

#include <cstdio>

#include "text/Text.h"

namespace {

bool Hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F || c == 0x061C;
}

void AppendVisible(std::string& out, std::string_view text, size_t pos, const Utf8Char& next) {
  char buf[12];
  if (next.fault != Utf8Fault::None) {
    for (size_t k = 0; k < next.length; ++k) {
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[pos + k]));
      out += buf;
    }
    return;
  }
  const char32_t c = next.c;
  if (!Hidden(c)) {
    out.append(text, pos, next.length);
  } else if (c == '\n') {
    out += "\\n";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c == '\t') {
    out += "\\t";
  } else if (c < 0x80) {
    std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
    out += buf;
  } else {
    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
    out += buf;
  }
}

}  // namespace

std::string Visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const Utf8Char next = NextUtf8(text, pos);
    AppendVisible(out, text, pos, next);
    pos += next.length;
  }
  return out;
}

std::string Excerpt(std::string_view text, size_t maxChars) {
  std::string out;
  size_t pos = 0;
  for (size_t shown = 0; shown < maxChars && pos < text.size(); ++shown) {
    const Utf8Char next = NextUtf8(text, pos);
    AppendVisible(out, text, pos, next);
    pos += next.length;
  }
  if (pos < text.size()) out += "…";
  return out;
}
