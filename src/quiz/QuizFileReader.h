// The record format of a question file: every record in turn, read item by item and
// descrambled. The game loads what it reads; the tool decodes and checks with the same reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quiz/QuizProblem.h"

// One record as it stands in the file, before its texts are descrambled.
struct RawRecord {
  int64_t line = 0;  // where the record starts
  int16_t category = 0;
  bool categoryIsNumber = true;
  std::string categoryItem;  // as written, for messages
  std::string text;          // question half, "<>", choices half
};

// Reads records item by item: blanks before an item are skipped, a quoted item runs to the
// next double quote, and the comma or line end after an item is consumed with it.
class QuizFileReader {
 public:
  explicit QuizFileReader(std::string bytes) : bytes_(std::move(bytes)) {}
  // Skips empty lines, then tells whether the file has ended.
  bool AtEnd();
  // Reads the category and the scrambled text of one record. Faults are appended to problems;
  // false when the record could not be read whole (the file ended inside it).
  bool ReadRecord(RawRecord& record, std::vector<QuizProblem>& problems);
  int64_t Line() const { return line_; }

 private:
  enum class ItemEnd { Comma, LineEnd, EndOfFile, Junk };
  bool ReadItem(std::string& item, ItemEnd& end, std::vector<QuizProblem>& problems);
  bool AtLineEnd() const;
  void SkipLineEnd();

  std::string bytes_;
  size_t pos_ = 0;
  int64_t line_ = 1;
};

// The largest number of records a file may hold, and of characters in a scrambled half.
constexpr int32_t kMaxRecords = 32767;
constexpr int32_t kMaxHalfLength = 32764;

// The largest question file the game can accept: every record at its longest, that is the
// category "-32768", a comma, quotes around two halves of kMaxHalfLength digits joined by "<>",
// and CR LF. A larger file is refused before it is read.
constexpr uint64_t kMaxRecordBytes = 6 + 1 + 2 + kMaxHalfLength + 2 + kMaxHalfLength + 2;
constexpr uint64_t kMaxQuizFileBytes = kMaxRecords * kMaxRecordBytes;
static_assert(kMaxQuizFileBytes == 2'147'581'947);

// Splits a record's text at its first "<>" and descrambles both halves.
struct DecodedRecord {
  std::string question;
  std::string choices;
};
bool DecodeRecord(const RawRecord& record, uint16_t key, DecodedRecord& out,
                  std::vector<QuizProblem>& problems);

// One record, read and descrambled.
struct QuizRecord {
  int32_t number = 0;  // 1 for the file's first record
  RawRecord raw;
  DecodedRecord text;
  bool complete = false;  // read to its end; false when the file ended inside it
  bool decoded = false;   // complete, and both texts descrambled without a fatal fault
};

// Every record of a question file in turn.
class QuizRecords {
 public:
  QuizRecords(std::string bytes, uint16_t key) : reader_(std::move(bytes)), key_(key) {}
  // Reads the next record, with its faults in problems (those of the record before are cleared).
  // False at the end of the file; a record that the file ended inside is the last one.
  bool Next(QuizRecord& record, std::vector<QuizProblem>& problems);

 private:
  QuizFileReader reader_;
  uint16_t key_;
  int32_t count_ = 0;
  bool ended_ = false;
};

// The fault of a record beyond the kMaxRecords-th, which starts at `line`.
QuizProblem TooManyRecords(int64_t line);

// Reads a whole question file, a regular file of at most kMaxQuizFileBytes. Throws InputFileError
// (a GameError) naming the path.
std::string ReadQuestionFile(const std::string& path);
