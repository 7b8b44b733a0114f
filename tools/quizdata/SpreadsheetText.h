// Cells that a spreadsheet program would not keep as text: a formula, a number, a date, a
// truth value. Such a cell is written as a formula that gives its text back, ="…", which every
// spreadsheet program opens as that text and saves as that text again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The longest formula a spreadsheet program takes, in characters.
inline constexpr size_t kMaxFormulaChars = 8192;

// True when a spreadsheet program opening the table would take the cell for a formula, a
// number, a date or time, a truth value or an error value, rather than for its text.
bool SpreadsheetWouldConvert(std::string_view text);

// The formula whose value is the text: ="…" with "" for a quote, cut into "…"&"…" pieces of at
// most 255 characters, the longest text a formula may hold in one piece.
std::string TextFormula(std::string_view text);

// The text of a cell written ="…" (pieces joined by & allowed); nothing for any other cell.
std::optional<std::string> TextOfFormula(std::string_view cell);
