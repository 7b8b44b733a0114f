// The readable question table: one question a line, six fields separated by tabs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/GameCounts.h"
#include "tools/quizdata/Report.h"

// A row's columns: category, question, the correct answer and the wrong ones.
inline constexpr size_t kFirstChoiceColumn = 2;
inline constexpr size_t kTableColumns = kFirstChoiceColumn + kChoiceCount;

// category, question, correct answer, three wrong answers
struct TableRow {
  int64_t line = 0;
  int16_t category = 0;
  std::string question;
  std::string choices;  // correct/wrong1/wrong2/wrong3, as the game stores them
};

// Where ParseTableLine sends a problem: its column (in characters, from 1) and its text, made
// only when it is shown.
using TableProblem = std::function<void(size_t column, const std::function<std::string()>& message)>;

// Reads one table row (without its line end) as encode does; nothing when it has a problem.
// The separator is a tab, or a comma for a .csv file.
std::optional<TableRow> ParseTableLine(std::string_view line, int64_t lineNo, char separator,
                                       const TableProblem& report);

// The separator of the table at path: a comma when its name ends in .csv, a tab otherwise.
char TableSeparator(const std::string& path);

// Reads a table in any encoding that TableToUtf8 knows; every problem goes to the report as
// "SRC:LINE:COLUMN: message" as it is found. Lines end in CR LF, LF or a lone CR; a leading
// byte-order mark and lines of blanks after the last question are passed over.
std::vector<TableRow> ReadTable(const std::string& path, Report& report);
// The same for the bytes of the table at path, read already.
std::vector<TableRow> ReadTable(const std::string& bytes, const std::string& path, Report& report);

// The bytes of a table file, with the bound that its question file would have.
std::string ReadTableFile(const std::string& path);

// The question file's text for the rows: CR LF records of category and scrambled text.
std::string EncodeRows(const std::vector<TableRow>& rows, uint16_t key);

// One cell as the table holds it: quoted where the reader needs it, and written ="…" where a
// spreadsheet program would not keep it as text (forSpreadsheet) or where it would itself read
// as such a formula.
std::string TableCell(std::string_view text, char separator, bool forSpreadsheet);

// One table line for a decoded record: the choices text split at its first three "/", each
// cell written by TableCell.
std::string TableLine(int16_t category, const std::string& question, const std::string& choices,
                      char separator = '\t', bool forSpreadsheet = false);
