// The player's records in the extras mode, per question file: plain data, kept in records.tsv.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

// One category's answers: how many questions were asked and how many the player got right.
struct CategoryTally {
  int64_t asked = 0;
  int64_t correct = 0;
  bool operator==(const CategoryTally&) const = default;
};

// The records of one question file.
struct FileRecord {
  std::string file;  // where the file was last played from, for the person who reads the records
  int64_t matches = 0;
  int64_t wins = 0;       // matches that ended in first place
  int64_t best = -1;      // the best score, -1 before the first match
  std::string bestDate;   // when it was made, YYYY-MM-DD
  int64_t rankTotal = 0;  // the places summed over the matches: the average is rankTotal / matches
  std::map<int, CategoryTally> categories;
  std::set<int> seen;  // question-table rows asked since the deal last started over
  bool operator==(const FileRecord&) const = default;
};

// Every question file's records, by the hash of the file's content.
using Records = std::map<std::string, FileRecord>;
