// Writing a question file back as the readable table.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "quiz/QuizFileReader.h"

// How the table is written: its separator, and for a spreadsheet's double-click a byte-order
// mark and CR LF line ends.
struct TableStyle {
  char separator = '\t';
  bool forSpreadsheet = false;
};

// Why a record cannot stand as one table line that encode reads back as the same question (a
// line break, a tab or another control character in a text, fewer than three "/", a category
// outside 0 to 5, a text too long for a spreadsheet's formula); nothing when it can.
std::optional<std::string> TableTrouble(const RawRecord& record, const DecodedRecord& decoded,
                                        TableStyle style = {});

// Writes the table of the file at path to `table`, problems to `report`. A file with any record
// that the table cannot hold gives no table at all: the problems, each with its line, and 1.
int DecodeQuizFile(const std::string& path, uint16_t key, std::ostream& table, std::ostream& report,
                   TableStyle style = {});
