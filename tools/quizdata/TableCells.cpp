/*
 * Splits a table row into cells and writes cells back, using spreadsheet quoting. RowEnd finds
 * where a row ends, so a quoted cell may hold line ends. SplitCells then reads that row, and
 * QuotedCell writes a cell so SplitCells gives it back unchanged.
 */
#include "tools/quizdata/TableCells.h"

namespace {

// The offset of the quote that closes a quoted cell opened at `open`; npos when none does.
size_t ClosingQuote(std::string_view text, size_t open) {
  // Each doubled quote is stepped over: in `"a""b"` the search finds 2, sees a quote at 3, resumes
  // at 4 and returns 5.
  for (size_t at = open + 1;; at += 2) {
    at = text.find('"', at);
    if (at == std::string_view::npos || at + 1 >= text.size() || text[at + 1] != '"') return at;
  }
}

}  // namespace

size_t RowEnd(std::string_view text, size_t pos, char separator) {
  bool cellStart = true;
  for (size_t at = pos; at < text.size(); ++at) {
    const char c = text[at];
    if (cellStart && c == '"') {
      const size_t close = ClosingQuote(text, at);
      // With no closing quote, the row falls back to the plain line-end search below.
      if (close == std::string_view::npos) break;
      at = close;
      cellStart = false;
      continue;
    }
    if (c == '\r' || c == '\n') return at;
    // Only a quote at the row start or right after a separator opens a quoted cell.
    cellStart = c == separator;
  }
  const size_t end = text.find_first_of("\r\n", pos);
  return end == std::string_view::npos ? text.size() : end;
}

std::vector<Cell> SplitCells(std::string_view row, char separator, size_t& faultAt, std::string& fault) {
  std::vector<Cell> cells;
  size_t pos = 0;
  for (;;) {
    Cell cell;
    cell.start = pos;
    if (pos < row.size() && row[pos] == '"') {
      cell.quoted = true;
      const size_t close = ClosingQuote(row, pos);
      if (close == std::string_view::npos) {
        faultAt = pos;
        fault = "「\"」で始まる項目の閉じる「\"」がありません。項目の中の「\"」は「\"\"」と書いてください。";
        return cells;
      }
      for (size_t at = pos + 1; at < close; ++at) {
        cell.text += row[at];
        // Skipping the second quote of a pair copies only one.
        if (row[at] == '"') ++at;  // "" stands for one "
      }
      pos = close + 1;
      if (pos < row.size() && row[pos] != separator) {
        faultAt = pos;
        fault =
            "「\"」で囲んだ項目の閉じる「\"」の後に文字があります。項目の中の「\"」は「\"\"」と書いてください。";
        return cells;
      }
    } else {
      // When there is no separator, npos is clamped to the row size.
      const size_t end = std::min(row.find(separator, pos), row.size());
      cell.text = std::string(row.substr(pos, end - pos));
      pos = end;
    }
    cells.push_back(std::move(cell));
    // A trailing separator yields one last empty cell, and an empty row yields one empty cell.
    if (pos >= row.size()) return cells;
    ++pos;  // the separator
  }
}

std::string QuotedCell(std::string_view text, char separator) {
  // A quote inside an unquoted cell is read as itself, by spreadsheet programs too.
  if (text.empty() ||
      (text[0] != '"' && text.find_first_of(std::string{separator, '\r', '\n'}) == std::string_view::npos)) {
    return std::string(text);
  }
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}
