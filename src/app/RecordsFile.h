// records.tsv: the extras mode's records, one line per question file and figure.
#pragma once

#include <optional>
#include <string>

#include "state/Records.h"

// The version that this game writes; a file of a later version is set aside, not read.
constexpr int kRecordsVersion = 1;

// What reading the text gave: the records, or why they cannot be read.
struct ParsedRecords {
  Records records;
  std::string fault;   // empty when the text was read
  bool newer = false;  // written by a later version of the game
};
ParsedRecords ParseRecords(const std::string& text);

// The text that ParseRecords reads back as `records`.
std::string RecordsText(const Records& records);

// The hash that names a question file in the records: 64-bit FNV-1a of its bytes, 16 hex digits.
std::string QuestionFileId(const std::string& bytes);
