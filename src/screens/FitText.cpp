#include "screens/FitText.h"

#include "platform/Canvas.h"
#include "text/Text.h"

std::string FitText(Canvas& w, std::string_view text, int width) {
  if (w.TextWidth(text) <= width) return std::string(text);
  const std::string mark = "…";
  std::string kept;
  for (const char32_t c : Utf8ToChars(text)) {
    std::string longer = kept;
    AppendUtf8(longer, c);
    if (w.TextWidth(longer + mark) > width) break;
    kept = std::move(longer);
  }
  return kept + mark;
}
