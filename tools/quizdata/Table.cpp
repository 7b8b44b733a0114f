#include "tools/quizdata/Table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/GameError.h"
#include "platform/Text.h"
#include "quiz/Cp932.h"

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

std::vector<TableRow> ReadTable(const std::string& path, std::vector<std::string>& errors) {
  const std::string bytes = ReadWholeFile(path);
  std::vector<TableRow> rows;
  int32_t lineNo = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto report = [&](size_t column, const std::string& message) {
      errors.push_back(path + ":" + std::to_string(lineNo) + ":" + std::to_string(column) + ": " +
                       message);
    };

    const std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() != 6) {
      report(1, "タブで区切った 6 項目（分類、問題文、正解、誤答1、誤答2、誤答3）が必要ですが、" +
                    std::to_string(fields.size()) + " 項目あります。");
      continue;
    }
    static const char* names[] = {"分類", "問題文", "正解", "誤答1", "誤答2", "誤答3"};
    bool ok = true;
    size_t column = 1;  // in characters, counted from 1
    for (size_t f = 0; f < fields.size(); ++f) {
      const std::u32string chars = Utf8ToChars(fields[f]);
      for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'\uFFFD' && fields[f].find("\xEF\xBF\xBD") == std::string::npos) {
          report(column + i, std::string(names[f]) + "に UTF-8 として読めないバイトがあります。");
          ok = false;
          break;
        }
        if (c == U'/' && f >= 2 && f <= 4) {
          report(column + i, std::string(names[f]) +
                                 "に「/」は使えません（選択肢の区切りになります）。全角の「／」なら使えます。");
          ok = false;
        } else if (!CharToCp932(c)) {
          report(column + i, std::string(names[f]) + "の「" + CharToUtf8(c) + "」(" + CodePoint(c) +
                                 ") はシフトJIS（CP932）で書けない文字です。");
          ok = false;
        }
      }
      column += chars.size() + 1;
    }
    const std::string& category = fields[0];
    if (category.size() != 1 || category[0] < '0' || category[0] > '5') {
      report(1, "分類は 0～5 の数字 1 文字で書いてください: 「" + category + "」");
      ok = false;
    }
    if (Utf8ToChars(fields[1]).size() > static_cast<size_t>(kMaxHalfLength / 4)) {
      report(1 + Utf8ToChars(fields[0]).size() + 1,
             "問題文が長すぎます（" + std::to_string(kMaxHalfLength / 4) + " 文字まで）。");
      ok = false;
    }
    const std::string choices = fields[2] + "/" + fields[3] + "/" + fields[4] + "/" + fields[5];
    if (Utf8ToChars(choices).size() > static_cast<size_t>(kMaxHalfLength / 4)) {
      report(1, "選択肢が長すぎます（合わせて " + std::to_string(kMaxHalfLength / 4) + " 文字まで）。");
      ok = false;
    }
    if (ok) rows.push_back({lineNo, static_cast<int16_t>(category[0] - '0'), fields[1], choices});
  }
  if (rows.size() > static_cast<size_t>(kMaxRecords)) {
    errors.push_back(path + ":" + std::to_string(rows[static_cast<size_t>(kMaxRecords)].line) +
                     ":1: 問題が多すぎます（" + std::to_string(kMaxRecords) + " 問まで）。");
  }
  return rows;
}

std::string EncodeRows(const std::vector<TableRow>& rows, uint16_t key) {
  std::string out;
  for (const TableRow& row : rows) {
    out += std::to_string(row.category);
    out += ',';
    out += ScrambleQuizText(row.question, key);
    out += "<>";
    out += ScrambleQuizText(row.choices, key);
    out += "\r\n";
  }
  return out;
}

void ReplaceFile(const std::string& path, const std::string& text) {
  const std::filesystem::path target(path);
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string temp = dir + "/." + target.filename().string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw GameError(path + ": 一時ファイルを作れません（" + std::strerror(errno) + "）。");
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temp.c_str());
    throw GameError(path + ": 書き込めません（" + reason + "）。");
  }
}

std::string TableLine(int16_t category, const std::string& question, const std::string& choices) {
  std::string line = std::to_string(category) + "\t" + question;
  size_t start = 0;
  for (int piece = 0; piece < 3; ++piece) {
    const size_t slash = choices.find('/', start);
    if (slash == std::string::npos) break;
    line += "\t" + choices.substr(start, slash - start);
    start = slash + 1;
  }
  return line + "\t" + choices.substr(start);
}
