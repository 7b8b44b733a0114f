#include "quiz/QuestionFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "system/Cp932.h"
#include "system/InputFile.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/Text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Shown(char c) { return "「" + Visible(std::string_view(&c, 1)) + "」"; }

// Line ends inside a quoted item: CR LF, a lone LF and a lone CR each count once.
int32_t LineEnds(std::string_view text) {
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
  }
  return count;
}

}  // namespace

bool QuizFileReader::AtLineEnd() const {
  return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

// CR LF, a lone LF and a lone CR all end a line.
void QuizFileReader::SkipLineEnd() {
  if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

bool QuizFileReader::AtEnd() {
  // Empty lines, and lines of blanks only, between records or after the last one are passed
  // over rather than read as a record with nothing in it.
  for (;;) {
    size_t p = pos_;
    while (p < bytes_.size() && IsBlank(bytes_[p])) ++p;
    if (p == bytes_.size()) {
      pos_ = p;
      return true;
    }
    if (bytes_[p] != '\r' && bytes_[p] != '\n') return false;
    pos_ = p;
    SkipLineEnd();
  }
}

bool QuizFileReader::ReadItem(std::string& item, ItemEnd& end, std::vector<QuizProblem>& problems) {
  item.clear();
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
    const int32_t startLine = line_;
    const size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      problems.push_back({startLine, "引用符「\"」が閉じられないままファイルが終わっています。"});
      pos_ = bytes_.size();
      end = ItemEnd::EndOfFile;
      return false;
    }
    item.assign(bytes_, pos_ + 1, close - pos_ - 1);
    line_ += LineEnds(item);
    pos_ = close + 1;
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  } else {
    const size_t stop = bytes_.find_first_of(",\r\n", pos_);
    const size_t last = stop == std::string::npos ? bytes_.size() : stop;
    item.assign(bytes_, pos_, last - pos_);
    pos_ = last;
  }
  if (pos_ == bytes_.size()) {
    end = ItemEnd::EndOfFile;
  } else if (bytes_[pos_] == ',') {
    ++pos_;
    end = ItemEnd::Comma;
  } else if (AtLineEnd()) {
    SkipLineEnd();
    end = ItemEnd::LineEnd;
  } else {
    // Only a comma or a line end may follow a closing quote.
    problems.push_back({line_, "閉じ引用符の後に " + Shown(bytes_[pos_]) +
                                   " があります。引用符の後には「,」か改行しか置けません。"});
    const size_t stop = bytes_.find_first_of(",\r\n", pos_);
    pos_ = stop == std::string::npos ? bytes_.size() : stop;
    if (pos_ < bytes_.size()) {
      if (bytes_[pos_] == ',') ++pos_; else SkipLineEnd();
    }
    end = ItemEnd::Junk;
  }
  return true;
}

bool QuizFileReader::ReadRecord(RawRecord& record, std::vector<QuizProblem>& problems) {
  record = RawRecord{};
  record.line = line_;
  ItemEnd end{};
  if (!ReadItem(record.categoryItem, end, problems)) return false;
  if (pos_ >= bytes_.size()) {
    problems.push_back({record.line, "ファイルが問題の途中で終わっています: 分類 「" +
                                         Excerpt(record.categoryItem) + "」 の後に問題文がありません。"});
    return false;
  }

  // The category: a whole number in 16 bits; anything that is no number counts as 0.
  const std::string_view number = Trimmed(record.categoryItem);
  long value = 0;
  const char* first = number.data();
  if (!number.empty() && number[0] == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, number.data() + number.size(), value);
  if (number.empty() || ec == std::errc::invalid_argument || ptr != number.data() + number.size()) {
    record.categoryIsNumber = false;
    problems.push_back({record.line,
                        "分類 「" + Excerpt(record.categoryItem) + "」 は数値ではないので 0 として扱われます。",
                        false});
  } else if (ec == std::errc::result_out_of_range || value < INT16_MIN || value > INT16_MAX) {
    problems.push_back({record.line, "分類 " + Excerpt(number) + " は -32768～32767 の範囲を超えています。"});
  } else {
    record.category = static_cast<int16_t>(value);
  }

  if (!ReadItem(record.text, end, problems)) return false;
  return true;
}

std::string DecodeChecked(std::string_view text, uint16_t key, int32_t line, const char* half,
                          std::vector<QuizProblem>& problems) {
  std::string result;
  result.reserve(text.size());
  bool reportedUndefined = false;
  // Groups of four characters; a shorter final group is read by its digits alone.
  for (size_t off = 0; off < text.size(); off += 4) {
    const std::string_view group = text.substr(off, 4);
    uint32_t value = 0;
    for (size_t k = 0; k < group.size(); ++k) {
      const int digit = HexValue(group[k]);
      if (digit < 0) {
        problems.push_back({line, std::string(half) + "の " + std::to_string(off + k + 1) +
                                      " 文字目 " + Shown(group[k]) +
                                      " は16進数字ではありません（使えるのは 0-9, A-F, a-f）。"});
        return result;
      }
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    const auto code = static_cast<uint16_t>(value ^ key);
    if (auto c = Cp932ToChar(code)) {
      AppendUtf8(result, *c);
    } else {
      // A code that names no character is shown as "?" rather than stopping the game.
      result += '?';
      if (!reportedUndefined) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", code);
        problems.push_back({line,
                            std::string(half) + "の " + std::to_string(off / 4 + 1) +
                                " 文字目の文字コード " + hex +
                                " はシフトJIS（CP932）の文字ではないため「?」と表示されます。",
                            false});
        reportedUndefined = true;
      }
    }
  }
  return result;
}

std::string DecodeQuizText(std::string_view text, uint16_t key) {
  std::vector<QuizProblem> ignored;
  // Characters that are no hex digit are stopped at load time; here they simply end the text.
  return DecodeChecked(text, key, 0, "", ignored);
}

std::string ScrambleQuizText(std::string_view text, uint16_t key) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char32_t c : Utf8ToChars(text)) {
    const auto code = CharToCp932(c);
    if (!code) throw GameError("「" + CharToUtf8(c) + "」はシフトJIS（CP932）で書けない文字です。");
    const auto value = static_cast<uint16_t>(*code ^ key);
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  }
  return out;
}

bool DecodeRecord(const RawRecord& record, uint16_t key, DecodedRecord& out,
                  std::vector<QuizProblem>& problems) {
  const size_t pos = record.text.find("<>");  // only the first "<>" separates
  if (pos == std::string::npos) {
    problems.push_back({record.line, "問題文と選択肢を分ける「<>」がありません。"});
    return false;
  }
  const std::string_view text(record.text);
  const std::string_view question = text.substr(0, pos);
  const std::string_view choices = text.substr(pos + 2);
  const size_t before = problems.size();
  for (auto [half, name] : {std::pair{question, "問題文"}, std::pair{choices, "選択肢"}}) {
    if (half.size() > static_cast<size_t>(kMaxHalfLength)) {
      problems.push_back({record.line, std::string(name) + "が長すぎます（" +
                                           std::to_string(half.size()) + " 文字。16進で " +
                                           std::to_string(kMaxHalfLength) + " 文字まで）。"});
    }
  }
  out.question = DecodeChecked(question, key, record.line, "問題文", problems);
  out.choices = DecodeChecked(choices, key, record.line, "選択肢", problems);
  for (size_t i = before; i < problems.size(); ++i) {
    if (problems[i].fatal) return false;
  }
  return true;
}

std::string ReadWholeFile(const std::string& path, const std::string& what) {
  return ReadInputFile(path, kMaxQuizFileBytes, what);
}

static std::string ReadQuizFileForGame(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const InputFileError& e) {
    if (e.kind() != InputFileError::Kind::CannotOpen) throw;
    throw GameError(std::string(e.what()) + "\n読める問題ファイルを置くか、yontaku FILE で指定してください。");
  }
}

void LoadQuizData(GameState& g, Platform& io, const std::string& path) {
  g.quizLast = 0;  // counts the records read so far
  g.quizFile = path;
  QuizFileReader reader(ReadQuizFileForGame(path));
  const auto fail = [&path](const QuizProblem& p) {
    throw GameError("問題ファイルに誤りがあります。\n" + Visible(path) + ":" + std::to_string(p.line) +
                    ": " + p.message);
  };
  std::vector<QuizProblem> problems;
  RawRecord record;
  DecodedRecord decoded;
  while (!reader.AtEnd()) {
    if (g.quizLast == kMaxRecords) {
      fail({reader.Line(), "問題が多すぎます（" + std::to_string(kMaxRecords) + " 問まで）。"});
    }
    problems.clear();
    const bool whole = reader.ReadRecord(record, problems) && DecodeRecord(record, kQuizKey, decoded, problems);
    for (const auto& p : problems) {
      if (p.fatal) fail(p);
    }
    if (!whole) fail({record.line, "問題を読めません。"});
    AddQuestion(g, record.category, decoded.question, decoded.choices);
    g.quizLine.resize(static_cast<size_t>(g.quizLast) + 1);
    g.quizLine[static_cast<size_t>(g.quizLast)] = record.line;
    ++g.quizLast;
  }
  --g.quizLast;  // now the index of the last row
  io.SetCaption(io.Caption() + " （収録問題数：" + std::to_string(g.quizLast + 1) + "）");
}

void AddQuestion(GameState& g, int16_t category, const std::string& question,
                 const std::string& choices) {
  const auto rows = static_cast<size_t>(g.quizLast) + 1;
  g.quizQuestion.resize(rows);
  g.quizChoices.resize(rows);
  g.quizCategory.resize(rows);
  g.quizQuestion[rows - 1] = question;
  g.quizChoices[rows - 1] = choices;
  g.quizCategory[rows - 1] = category;
}
