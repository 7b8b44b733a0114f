#include "quiz/QuizFileReader.h"

#include <charconv>

#include "quiz/QuizText.h"
#include "system/InputFile.h"
#include "text/SafeText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Line ends inside a quoted item: CR LF, a lone LF and a lone CR each count once.
int64_t LineEnds(std::string_view text) {
  int64_t count = 0;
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
    const int64_t startLine = line_;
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
    problems.push_back({line_, "閉じ引用符の後に " + ShownByte(bytes_[pos_]) +
                                   " があります。引用符の後には「,」か改行しか置けません。"});
    const size_t stop = bytes_.find_first_of(",\r\n", pos_);
    pos_ = stop == std::string::npos ? bytes_.size() : stop;
    if (pos_ < bytes_.size()) {
      if (bytes_[pos_] == ',')
        ++pos_;
      else
        SkipLineEnd();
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
      problems.push_back({record.line, std::string(name) + "が長すぎます（" + std::to_string(half.size()) +
                                           " 文字。16進で " + std::to_string(kMaxHalfLength) +
                                           " 文字まで）。"});
    }
  }
  out.question = DecodeChecked(question, key, record.line, "問題文", problems);
  out.choices = DecodeChecked(choices, key, record.line, "選択肢", problems);
  for (size_t i = before; i < problems.size(); ++i) {
    if (problems[i].fatal) return false;
  }
  return true;
}

bool QuizRecords::Next(QuizRecord& record, std::vector<QuizProblem>& problems) {
  problems.clear();
  if (ended_ || reader_.AtEnd()) return false;
  record.number = ++count_;
  record.complete = reader_.ReadRecord(record.raw, problems);
  record.decoded = record.complete && DecodeRecord(record.raw, key_, record.text, problems);
  // Nothing can be read after a record that the file ended inside.
  ended_ = !record.complete;
  return true;
}

QuizProblem TooManyRecords(int64_t line) {
  return {line, "問題が多すぎます（" + std::to_string(kMaxRecords) + " 問まで）。"};
}

std::string ReadQuestionFile(const std::string& path) {
  return ReadInputFile(path, kMaxQuizFileBytes, "問題ファイル");
}
