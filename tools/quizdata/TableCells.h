// The cells of one table row, quoted as spreadsheets quote them: a cell that starts with a
// double quote runs to the matching one, and two double quotes inside stand for one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Cell {
  std::string text;  // without its quotes, "" turned into "
  size_t start = 0;  // byte offset of the cell in the row
  bool quoted = false;
};

// Where the row that starts at text[pos] ends: at the first line end that no quoted cell holds.
// A quote that is never closed holds nothing: the row then ends at its own line's end.
size_t RowEnd(std::string_view text, size_t pos, char separator);

// The cells of a row (without its line end). A fault leaves `faultAt` at its byte offset and
// `fault` set: text after a closing quote, or a quote that is not closed.
std::vector<Cell> SplitCells(std::string_view row, char separator, size_t& faultAt, std::string& fault);

// A cell as it must be written for SplitCells, and spreadsheet programs, to give it back: in
// quotes when it starts with a double quote or holds the separator or a line end.
std::string QuotedCell(std::string_view text, char separator);
