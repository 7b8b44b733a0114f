#include "tools/quizdata/Table.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "quiz/Choices.h"
#include "quiz/QuizFileReader.h"
#include "quiz/QuizText.h"
#include "system/Cp932.h"
#include "system/InputFile.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"
#include "text/Text.h"

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

std::string Bytes(std::string_view text, size_t pos, size_t length) {
  std::string out;
  char buf[4];
  for (size_t k = 0; k < length; ++k) {
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(text[pos + k]));
    // Appended in place: GCC 12 warns wrongly (its bug 105329) about a chain of `+` here.
    if (k) out += ' ';
    out += buf;
  }
  return out;
}

const char* FaultWords(Utf8Fault fault) {
  switch (fault) {
    case Utf8Fault::Overlong: return "必要以上に長い冗長な形です";
    case Utf8Fault::Surrogate: return "サロゲート（U+D800～U+DFFF）は UTF-8 に書けません";
    case Utf8Fault::TooLarge: return "U+10FFFF を超える値です";
    case Utf8Fault::Truncated: return "文字の途中で切れています";
    default: return "文字の先頭になれないバイトです";
  }
}

// The number of characters, counting a malformed sequence as one.
size_t CharCount(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) pos += NextUtf8(text, pos).length;
  return count;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The usual stand-in for a character that code page 932 cannot hold: the look-alike that
// Windows programs write in its place.
const char* Replacement(char32_t c) {
  switch (c) {
    case U'\u301C': return "～";  // WAVE DASH
    case U'\u2016': return "∥";  // DOUBLE VERTICAL LINE
    case U'\u2212': return "－";  // MINUS SIGN
    case U'\u2014': return "―";  // EM DASH
    case U'\u00A2': return "￠";
    case U'\u00A3': return "￡";
    case U'\u00AC': return "￢";
    case U'\u00A6': return "￤";
    case U'\u00A0': return " ";  // NO-BREAK SPACE
    case U'\u00B7': return "・";
    case U'\u2022': return "・";
    case U'\u2013': return "－";
    default: return nullptr;
  }
}

// True when the line holds six or more pieces once runs of blanks count as separators too:
// an editor that turned the tabs into spaces.
bool SpacesForTabs(std::string_view line) {
  size_t pieces = 0;
  bool inPiece = false;
  for (char c : line) {
    const bool separator = c == ' ' || c == '\t';
    if (!separator && !inPiece) ++pieces;
    inPiece = !separator;
  }
  return pieces >= 6;
}

}  // namespace

std::optional<TableRow> ParseTableLine(std::string_view line, int64_t lineNo, const TableProblem& report) {
  bool ok = true;
  const auto problem = [&](size_t column, auto message) {
    ok = false;
    report(column, message);
  };

  const std::vector<std::string_view> fields = SplitTabs(line);
  if (fields.size() != 6) {
    problem(1, [&] {
      return "タブで区切った 6 項目（分類、問題文、正解、誤答1、誤答2、誤答3）が必要ですが、" +
             std::to_string(fields.size()) + " 項目あります。" +
             (fields.size() < 6 && SpacesForTabs(line)
                  ? "項目の間が空白になっているようです。項目はタブで区切ってください。"
                  : "");
    });
    return std::nullopt;
  }
  static const char* names[] = {"分類", "問題文", "正解", "誤答1", "誤答2", "誤答3"};
  size_t column = 1;  // in characters, counted from 1
  for (size_t f = 0; f < fields.size(); ++f) {
    const std::string_view field = fields[f];
    size_t chars = 0;
    for (size_t pos = 0; pos < field.size(); ++chars) {
      const Utf8Char next = NextUtf8(field, pos);
      const size_t at = column + chars;
      if (next.fault != Utf8Fault::None) {
        problem(at, [&] {
          return std::string(names[f]) + "のバイト " + Bytes(field, pos, next.length) +
                 " は正しい UTF-8 ではありません（" + FaultWords(next.fault) + "）。";
        });
        chars += CharCount(field.substr(pos + next.length)) + 1;
        break;
      }
      const char32_t c = next.c;
      if (c == U'/' && f >= 2 && f <= 4) {
        problem(at, [&] {
          return std::string(names[f]) +
                 "に「/」は使えません（選択肢の区切りになります）。全角の「／」なら使えます。";
        });
      } else if (!CharToCp932(c)) {
        problem(at, [&] {
          const char* instead = Replacement(c);
          return std::string(names[f]) + "の「" + Visible(CharToUtf8(c)) + "」(" + CodePoint(c) +
                 ") はシフトJIS（CP932）で書けない文字です。" +
                 (instead ? "代わりに「" + std::string(instead) + "」を使ってください。" : "");
        });
      }
      pos += next.length;
    }
    column += chars + 1;
  }
  const std::string_view category = fields[0];
  if (category.size() != 1 || !InCategoryRange(category[0] - '0')) {
    problem(1, [&] { return "分類は " + CategoryRangeText() + " の数字 1 文字で書いてください: 「" + Excerpt(category) + "」"; });
  }
  constexpr size_t kMaxChars = kMaxHalfLength / 4;
  if (CharCount(fields[1]) > kMaxChars) {
    problem(1 + CharCount(fields[0]) + 1, [&] {
      return "問題文が長すぎます（" + std::to_string(kMaxChars) + " 文字まで）。";
    });
  }
  std::string choices = JoinChoices(std::span(fields).subspan(2));
  if (CharCount(choices) > kMaxChars) {
    problem(1, [&] { return "選択肢が長すぎます（合わせて " + std::to_string(kMaxChars) + " 文字まで）。"; });
  }
  if (!ok) return std::nullopt;
  return TableRow{lineNo, static_cast<int16_t>(category[0] - '0'), std::string(fields[1]), std::move(choices)};
}

std::vector<TableRow> ReadTable(const std::string& path, Report& report) {
  // A table is never longer than the question file it makes (a character takes at most four
  // bytes of UTF-8 and four hex digits in the file), so the file's bound serves for it too.
  const std::string bytes = ReadInputFile(path, kMaxQuizFileBytes, "問題表");
  const std::string shownPath = Visible(path);
  // A byte-order mark, as Windows editors write it, is not part of the first line.
  size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Lines of blanks only after the last question are passed over: editors leave them. The
  // last question's own line is kept whole, blanks at its end included.
  size_t contentEnd = bytes.size();
  while (contentEnd > start && IsBlank(bytes[contentEnd - 1])) --contentEnd;
  if (contentEnd > start) contentEnd = std::min(bytes.size(), bytes.find_first_of("\r\n", contentEnd));

  std::vector<TableRow> rows;
  int64_t lineNo = 0;
  while (start < contentEnd) {
    // CR LF, a lone LF and a lone CR each end a line.
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line(bytes.data() + start, end - start);
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    ++lineNo;
    const auto problem = [&](size_t column, const std::function<std::string()>& message) {
      report.Add(lineNo, true, [&] {
        return shownPath + ":" + std::to_string(lineNo) + ":" + std::to_string(column) + ": " + message();
      });
    };
    std::optional<TableRow> row = ParseTableLine(line, lineNo, problem);
    if (!row) continue;
    rows.push_back(std::move(*row));
    if (rows.size() == static_cast<size_t>(kMaxRecords) + 1) {
      problem(1, [&] { return TooManyRecords(lineNo).message; });
    }
  }
  return rows;
}

std::string EncodeRows(const std::vector<TableRow>& rows, uint16_t key) {
  std::string out;
  for (const TableRow& row : rows) {
    out += std::to_string(row.category);
    out += ',';
    out += ScrambleQuizText(row.question, key);
    out += "<>";
    out += ScrambleQuizText(row.choices, key);
    out += "\r\n";
  }
  return out;
}

std::string TableLine(int16_t category, const std::string& question, const std::string& choices) {
  std::string line = std::to_string(category) + "\t" + question;
  for (const std::string& piece : SplitChoices(choices)) line += "\t" + piece;
  return line;
}
