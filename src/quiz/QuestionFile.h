// modQuizdata (LoadQuizData, DecodeQuizText, AddQuestion): reading the question file, descrambling
// its texts and filling the question table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/QuizKey.h"

struct GameState;
class Platform;

// A fault found in a question file. A fatal one stops the game at start-up.
struct QuizProblem {
  int64_t line = 0;
  std::string message;
  bool fatal = true;
};

// One record as it stands in the file, before its texts are descrambled.
struct RawRecord {
  int64_t line = 0;           // where the record starts
  int16_t category = 0;
  bool categoryIsNumber = true;
  std::string categoryItem;   // as written, for messages
  std::string text;           // question half, "<>", choices half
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

// Descrambles one half of a record's text: groups of four hex digits, XORed with the key, each
// turned into its code-page-932 character by itself. A code that names no character reads "?".
std::string DecodeQuizText(std::string_view text, uint16_t key = kQuizKey);

// The reverse, for writing files: each character's code XOR the key as four upper-case hex
// digits. Throws GameError for a character that code page 932 cannot hold.
std::string ScrambleQuizText(std::string_view text, uint16_t key = kQuizKey);

// The same, also telling what is wrong with the half: a character that is no hex digit (fatal)
// and codes that name no character (not fatal). `half` names the half in messages.
std::string DecodeChecked(std::string_view text, uint16_t key, int64_t line, const char* half,
                          std::vector<QuizProblem>& problems);

// Splits a record's text at its first "<>" and descrambles both halves.
struct DecodedRecord {
  std::string question;
  std::string choices;
};
bool DecodeRecord(const RawRecord& record, uint16_t key, DecodedRecord& out,
                  std::vector<QuizProblem>& problems);

// Reads the question file at path into the table and adds the count to the caption. Throws
// GameError, naming the file and the line, for every fault that stops the game.
void LoadQuizData(GameState& g, Platform& io, const std::string& path);

// Appends one row at index quizLast; the caller has set quizLast to the new row's index.
void AddQuestion(GameState& g, int16_t category, const std::string& question,
                 const std::string& choices);

// Reads a whole input of the game or its tools, a regular file of at most kMaxQuizFileBytes;
// `what` names it in messages. Throws InputFileError (a GameError) naming the path.
std::string ReadWholeFile(const std::string& path, const std::string& what = "問題ファイル");
