#include "tools/quizdata/AwkwardWrap.h"

#include <algorithm>
#include <string_view>

#include "text/SafeText.h"
#include "text/Text.h"

namespace {

// Characters that may not begin a line in Japanese text: closing brackets, full stops, commas,
// middle dots, question and exclamation marks, the prolonged sound mark, iteration marks, the
// wave dash and the ellipses, in full and half width.
constexpr std::u32string_view kNoLineStart =
    U"、。，．,.・：；:;？！?!‼⁇⁈⁉」』）)］]｝}〕〉》】〙〗〟’”｠»"
    U"ー…‥〜～゛゜ヽヾゝゞ々〻‐゠–｡｣､･ｰﾞﾟ";

constexpr std::u32string_view kSmallKana =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";

bool IsKatakana(char32_t c) {
  // The katakana block without the middle dot (U+30FB), which separates words; the prolonged
  // sound mark belongs to the word.
  return (c >= 0x30A1 && c <= 0x30FE && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

// The characters in 「」, made visible; a long run is cut to its start.
std::string Quoted(std::u32string_view chars) {
  std::string utf8;
  for (char32_t c : chars) AppendUtf8(utf8, c);
  return "「" + Excerpt(utf8, 16) + "」";
}

}  // namespace

std::optional<std::string> AwkwardWrap(const std::u32string& text, size_t at) {
  if (at == 0 || at >= text.size()) return std::nullopt;
  const char32_t first = text[at];
  if (kSmallKana.find(first) != std::u32string_view::npos) {
    return "折り返した行が小さい仮名" + Quoted({&text[at], 1}) + "で始まります";
  }
  if (kNoLineStart.find(first) != std::u32string_view::npos) {
    return "折り返した行が" + Quoted({&text[at], 1}) + "で始まります";
  }
  if (IsKatakana(text[at - 1]) && IsKatakana(first)) {
    size_t begin = at - 1, end = at + 1;
    while (begin > 0 && IsKatakana(text[begin - 1])) --begin;
    while (end < text.size() && IsKatakana(text[end])) ++end;
    return "折り返しがカタカナの語" + Quoted(std::u32string_view(text).substr(begin, end - begin)) +
           "を分けます";
  }
  return std::nullopt;
}

std::string WrapPlace(const std::u32string& text, size_t at) {
  constexpr size_t kAround = 8;
  const size_t begin = at > kAround ? at - kAround : 0;
  const size_t end = std::min(text.size(), at + kAround);
  std::string before, after;
  for (size_t k = begin; k < at; ++k) AppendUtf8(before, text[k]);
  for (size_t k = at; k < end; ++k) AppendUtf8(after, text[k]);
  return "「" + std::string(begin > 0 ? "…" : "") + Visible(before) + "｜" + Visible(after) +
         (end < text.size() ? "…" : "") + "」";
}
