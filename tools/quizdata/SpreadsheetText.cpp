#include "tools/quizdata/SpreadsheetText.h"

#include "text/Text.h"

namespace {

constexpr size_t kMaxPieceChars = 255;

// The half-width form of a full-width ASCII character (Ｅ, １, ＝); others unchanged.
char32_t HalfWidth(char32_t c) { return c >= U'\uFF01' && c <= U'\uFF5E' ? c - 0xFEE0 : c; }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// What a number, a date or a time may hold besides its digits: any half-width character (signs,
// separators, exponents, AM and PM, month names, currency), blanks, the yen sign, and the words
// of Japanese dates and times (2024年1月2日, 12時30分, 令和6年, 午後3時).
bool MayBeInNumber(char32_t c) {
  static constexpr std::u32string_view kDateWords = U"年月日時分秒午前後元明治大正昭和平成令和　￥￡￠";
  return c < 0x80 || kDateWords.find(c) != std::u32string_view::npos;
}

std::string Upper(const std::u32string& chars) {
  std::string out;
  for (char32_t c : chars) {
    if (c >= 0x80) return {};
    out += static_cast<char>(c >= U'a' && c <= U'z' ? c - 0x20 : c);
  }
  return out;
}

}  // namespace

bool SpreadsheetWouldConvert(std::string_view text) {
  std::u32string chars;
  for (char32_t c : Utf8ToChars(text)) chars += HalfWidth(c);
  if (chars.empty()) return false;
  // A formula; a tab or a line end first is taken for one too.
  if (std::u32string_view(U"=+-@\t\r\n").find(chars[0]) != std::u32string_view::npos) return true;
  bool digit = false, numeric = true;
  for (char32_t c : chars) {
    digit = digit || IsDigit(c);
    numeric = numeric && MayBeInNumber(c);
  }
  if (digit && numeric) return true;
  // Truth values and error values (#N/A, #DIV/0!), in any case and with blanks around.
  std::string word = Upper(chars);
  word.erase(0, word.find_first_not_of(' '));
  word.erase(word.find_last_not_of(' ') + 1);
  return word == "TRUE" || word == "FALSE" || (!word.empty() && word[0] == '#');
}

std::string TextFormula(std::string_view text) {
  std::string out = "=\"";
  size_t inPiece = 0;
  for (char32_t c : Utf8ToChars(text)) {
    // A quote counts twice, as written, so that no piece is too long by any count.
    const size_t width = c == U'"' ? 2 : 1;
    if (inPiece + width > kMaxPieceChars) {
      out += "\"&\"";
      inPiece = 0;
    }
    inPiece += width;
    AppendUtf8(out, c);
    if (c == U'"') out += '"';
  }
  return out + '"';
}

std::optional<std::string> TextOfFormula(std::string_view cell) {
  if (cell.size() < 3 || cell.substr(0, 2) != "=\"") return std::nullopt;
  std::string text;
  size_t at = 1;
  for (;;) {
    // at is on the quote that opens a piece.
    for (++at;; ++at) {
      if (at >= cell.size()) return std::nullopt;
      if (cell[at] != '"') {
        text += cell[at];
      } else if (at + 1 < cell.size() && cell[at + 1] == '"') {
        text += '"';
        ++at;
      } else {
        break;
      }
    }
    ++at;  // past the closing quote
    while (at < cell.size() && cell[at] == ' ') ++at;
    if (at == cell.size()) return text;
    if (cell[at] != '&') return std::nullopt;
    ++at;
    while (at < cell.size() && cell[at] == ' ') ++at;
    if (at >= cell.size() || cell[at] != '"') return std::nullopt;
  }
}
