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
#include "system/TableEncoding.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"
#include "text/Text.h"
#include "tools/quizdata/Characters.h"
#include "tools/quizdata/SpreadsheetText.h"
#include "tools/quizdata/TableCells.h"

namespace {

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

// The kana that a base kana and a following combining voicing mark make together; 0 when none.
char32_t ComposedKana(char32_t base, char32_t mark) {
  // The bases in each script take the voiced form one code point on; ha to ho take the
  // semi-voiced form two on.
  static constexpr std::u32string_view kVoiced =
      U"かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ";
  static constexpr std::u32string_view kSemiVoiced = U"はひふへほハヒフヘホ";
  if (mark == U'\u3099') {
    if (base == U'う') return U'ゔ';
    if (base == U'ウ') return U'ヴ';
    return kVoiced.find(base) != std::u32string_view::npos ? base + 1 : 0;
  }
  if (mark != U'\u309A') return 0;
  return kSemiVoiced.find(base) != std::u32string_view::npos ? base + 2 : 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The usual stand-in for a character that code page 932 cannot hold: the look-alike that
// Windows programs write in its place. Nothing when there is none.
const char* Replacement(char32_t c) {
  switch (c) {
    case U'\u301C': return "～";  // WAVE DASH
    case U'\u2016': return "∥";   // DOUBLE VERTICAL LINE
    case U'\u2212': return "－";  // MINUS SIGN
    case U'\u2014': return "―";   // EM DASH
    case U'\u00A5': return "￥";  // YEN SIGN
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

// What to write instead of c, which follows `before`, as a sentence; empty when nothing fits.
std::string Advice(char32_t c, char32_t before) {
  if (const char* instead = Replacement(c)) return "代わりに「" + std::string(instead) + "」を使ってください。";
  // A voicing mark written apart from its kana: the two make one character of the code page.
  const char32_t composed = ComposedKana(before, c);
  if (composed && CharToCp932(composed)) {
    return "「" + CharToUtf8(before) + "」と合わせて 1 文字の「" + CharToUtf8(composed) + "」にしてください。";
  }
  return {};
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
  return pieces >= kTableColumns;
}

// The problems of one row, reported in the order of their columns once the row is read.
class RowProblems {
 public:
  void Add(size_t column, std::function<std::string()> message) {
    pending_.push_back({column, std::move(message)});
  }
  // Reports them all; true when there were none.
  bool Report(const TableProblem& report) {
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.column < b.column; });
    for (const Pending& p : pending_) report(p.column, p.message);
    return pending_.empty();
  }

 private:
  struct Pending {
    size_t column;
    std::function<std::string()> message;
  };
  std::vector<Pending> pending_;
};

const std::string kEmptyRow = "空の行です。問題のない行は消してください。";

// What is wrong with a row of `count` cells, with a hint when another separator or spaces for
// tabs would give the row its columns.
std::string CellCountMessage(std::string_view line, char separator, size_t count) {
  const bool tabs = separator == '\t';
  std::string hint;
  size_t otherAt = 0;
  std::string otherFault;
  const size_t otherCells = SplitCells(line, tabs ? ',' : '\t', otherAt, otherFault).size();
  if (count < kTableColumns && otherCells >= kTableColumns) {
    hint = tabs ? "カンマ区切りの表のようです。カンマ区切りなら拡張子を .csv にしてください。"
                : "タブ区切りの表のようです。タブ区切りなら拡張子を .tsv にしてください。";
  } else if (count < kTableColumns && tabs && SpacesForTabs(line)) {
    hint = "項目の間が空白になっているようです。項目はタブで区切ってください。";
  }
  return std::string(tabs ? "タブ" : "カンマ") + "で区切った " + std::to_string(kTableColumns) +
         " 項目（分類、問題文、正解、誤答1、誤答2、誤答3）が必要ですが、" + std::to_string(count) +
         " 項目あります。" + hint;
}

// The characters of cell `f`, which starts at `cellColumn`: bytes that are no UTF-8, line
// breaks and other control characters, "/" in a choice, characters that code page 932 cannot
// hold; each said once.
void CheckCellCharacters(const Cell& cell, size_t f, bool formula, size_t cellColumn, RowProblems& problems) {
  static const char* names[kTableColumns] = {"分類", "問題文", "正解", "誤答1", "誤答2", "誤答3"};
  const std::string_view field = cell.text;
  const std::string name = names[f];
  // A character's column in the row: a quoted cell has its opening quote and a doubled quote
  // for every quote before the character. In a formula the cell's own column is named.
  size_t chars = 0, quotes = 0;
  const auto at = [&] { return formula ? cellColumn : cellColumn + (cell.quoted ? 1 : 0) + chars + quotes; };
  bool slashSaid = false, codeSaid = false, controlSaid = false;
  for (size_t pos = 0; pos < field.size(); ++chars) {
    const Utf8Char next = NextUtf8(field, pos);
    if (next.fault != Utf8Fault::None) {
      problems.Add(at(), [=] {
        return name + "のバイト " + Bytes(field, pos, next.length) + " は正しい UTF-8 ではありません（" +
               FaultWords(next.fault) + "）。";
      });
      break;
    }
    const char32_t c = next.c;
    pos += next.length;
    if (c == U'"') ++quotes;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    if (control && controlSaid) continue;
    if (c == U'\r' || c == U'\n') {
      controlSaid = true;
      problems.Add(at(), [=] {
        return name + "の「\"」で囲んだ中に改行があります。項目は 1 行に書いてください。" +
               "画面で行を変えたい所には「`」を入れます。";
      });
    } else if (control) {
      controlSaid = true;
      problems.Add(at(), [=] { return name + "に制御文字 " + CodePoint(c) + " があります。消してください。"; });
    } else if (c == U'/' && f >= kFirstChoiceColumn && f + 1 < kTableColumns) {
      if (!slashSaid) {
        problems.Add(at(), [=] {
          return name + "に「/」は使えません（選択肢の区切りになります）。全角の「／」なら使えます。";
        });
      }
      slashSaid = true;
    } else if (!CharToCp932(c) && !codeSaid) {
      codeSaid = true;
      const char32_t before = chars > 0 ? Utf8ToChars(field.substr(0, pos - next.length)).back() : 0;
      problems.Add(at(), [=] {
        return name + "の" + ShownChar(c) + " はシフトJIS（CP932）で書けない文字です。" + Advice(c, before);
      });
    }
  }
  // A blank question or choice would be played as an empty line on the screen.
  if (f >= 1 && IsBlankOnly(field)) {
    problems.Add(cellColumn, [=] {
      return name + (field.empty() ? "が空です。" : "が空白だけです。") + "何か書いてください。";
    });
  }
}

// The category: one digit of the game's range. A first row whose category holds no digit at
// all (分類, category) is a heading row, and the message says so.
void CheckCategory(std::string_view category, int64_t lineNo, RowProblems& problems) {
  if (category.size() == 1 && InCategoryRange(category[0] - '0')) return;
  const std::u32string chars = Utf8ToChars(category);
  const bool heading =
      lineNo == 1 && !chars.empty() && std::none_of(chars.begin(), chars.end(), [](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19');
      });
  problems.Add(1, [=] {
    return "分類は " + CategoryRangeText() + " の数字 1 文字で書いてください: 「" + Excerpt(category) + "」" +
           (heading
                ? "。1 行目は見出しの行のようです。問題表には見出しを書かず、1 行目から問題を書いてください。"
                : "");
  });
}

}  // namespace

std::optional<TableRow> ParseTableLine(std::string_view line, int64_t lineNo, char separator,
                                       const TableProblem& report) {
  const auto columnAt = [&](size_t offset) { return CharCount(line.substr(0, offset)) + 1; };
  const auto refuse = [&](size_t column, const std::string& message) -> std::optional<TableRow> {
    report(column, [&] { return message; });
    return std::nullopt;
  };
  if (line.find_first_not_of(separator == '\t' ? " \t" : " ") == std::string_view::npos)
    return refuse(1, kEmptyRow);
  size_t faultAt = 0;
  std::string fault;
  std::vector<Cell> cells = SplitCells(line, separator, faultAt, fault);
  if (!fault.empty()) return refuse(columnAt(faultAt), fault);
  // A cell written ="…", as spreadsheets force a text, stands for its text.
  std::vector<bool> formula(cells.size());
  for (size_t f = 0; f < cells.size(); ++f) {
    if (std::optional<std::string> text = TextOfFormula(cells[f].text)) {
      cells[f].text = std::move(*text);
      formula[f] = true;
    }
  }
  if (cells.size() != kTableColumns) return refuse(1, CellCountMessage(line, separator, cells.size()));
  if (std::all_of(cells.begin(), cells.end(),
                  [](const Cell& cell) { return cell.text.find_first_not_of(" \t") == std::string::npos; })) {
    return refuse(1, kEmptyRow);
  }

  RowProblems problems;
  std::vector<size_t> columns;
  for (size_t f = 0; f < cells.size(); ++f) {
    columns.push_back(columnAt(cells[f].start));
    CheckCellCharacters(cells[f], f, formula[f], columns.back(), problems);
  }
  const std::string_view category = cells[0].text;
  CheckCategory(category, lineNo, problems);
  constexpr size_t kMaxChars = kMaxHalfLength / 4;
  if (CharCount(cells[1].text) > kMaxChars) {
    problems.Add(columns[1],
                 [] { return "問題文が長すぎます（" + std::to_string(kMaxChars) + " 文字まで）。"; });
  }
  std::string_view answers[kChoiceCount];
  for (size_t i = 0; i < kChoiceCount; ++i) answers[i] = cells[kFirstChoiceColumn + i].text;
  std::string choices = JoinChoices(answers);
  if (CharCount(choices) > kMaxChars) {
    problems.Add(columns[2],
                 [] { return "選択肢が長すぎます（合わせて " + std::to_string(kMaxChars) + " 文字まで）。"; });
  }
  if (!problems.Report(report)) return std::nullopt;
  return TableRow{lineNo, static_cast<int16_t>(category[0] - '0'), cells[1].text, std::move(choices)};
}

char TableSeparator(const std::string& path) {
  const std::string name = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  std::string lower;
  for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == ".csv" ? ',' : '\t';
}

std::string ReadTableFile(const std::string& path) {
  // A table is never longer than the question file it makes (a character takes at most four
  // bytes of UTF-8 or UTF-16 and four hex digits in the file), so the file's bound serves too.
  return ReadInputFile(path, kMaxQuizFileBytes, "問題表");
}

std::vector<TableRow> ReadTable(const std::string& path, Report& report) {
  return ReadTable(ReadTableFile(path), path, report);
}

std::vector<TableRow> ReadTable(const std::string& bytes, const std::string& path, Report& report) {
  TableText read = TableToUtf8(bytes);
  const std::string shownPath = Visible(path);
  if (!read.fault.empty()) {
    report.Add(0, true, [&] {
      return shownPath + ": " + read.fault + "。表計算ソフトなら「UTF-8 で保存し直してください」" +
             "（「CSV UTF-8」か「Unicode テキスト」の形式で保存します）。";
    });
    if (read.utf8.empty()) return {};
  } else if (!read.encoding.empty()) {
    report.Note(shownPath + ": " + read.encoding + " として読みました。");
  }
  const std::string& text = read.utf8;
  const char separator = TableSeparator(path);
  size_t start = 0;
  // Lines of blanks only after the last question are passed over: editors leave them. The
  // last question's own line is kept whole, blanks at its end included.
  size_t contentEnd = text.size();
  while (contentEnd > start && IsBlank(text[contentEnd - 1])) --contentEnd;
  if (contentEnd > start) contentEnd = std::min(text.size(), text.find_first_of("\r\n", contentEnd));

  std::vector<TableRow> rows;
  int64_t lineNo = 1;
  while (start < contentEnd) {
    // CR LF, a lone LF and a lone CR each end a line; a quoted cell may hold line ends.
    const size_t end = RowEnd(text, start, separator);
    const std::string_view line(text.data() + start, end - start);
    const int64_t rowLine = lineNo;
    for (size_t at = line.find_first_of("\r\n"); at != std::string_view::npos;
         at = line.find_first_of("\r\n", at)) {
      at += line.compare(at, 2, "\r\n") == 0 ? 2 : 1;
      ++lineNo;
    }
    ++lineNo;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    const auto problem = [&](size_t column, const std::function<std::string()>& message) {
      report.Add(rowLine, true, [&] {
        return shownPath + ":" + std::to_string(rowLine) + ":" + std::to_string(column) + ": " + message();
      });
    };
    std::optional<TableRow> row = ParseTableLine(line, rowLine, separator, problem);
    if (!row) continue;
    rows.push_back(std::move(*row));
    if (rows.size() == static_cast<size_t>(kMaxRecords) + 1) {
      problem(1, [&] { return TooManyRecords(rowLine).message; });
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

std::string TableCell(std::string_view text, char separator, bool forSpreadsheet) {
  // Plain tables need the formula form only for a text that would itself read as one.
  const bool asFormula = forSpreadsheet ? SpreadsheetWouldConvert(text) : TextOfFormula(text).has_value();
  return QuotedCell(asFormula ? TextFormula(text) : std::string(text), separator);
}

std::string TableLine(int16_t category, const std::string& question, const std::string& choices, char separator,
                      bool forSpreadsheet) {
  std::string line = std::to_string(category) + separator + TableCell(question, separator, forSpreadsheet);
  for (const std::string& piece : SplitChoices(choices))
    line += separator + TableCell(piece, separator, forSpreadsheet);
  return line;
}
