/*
 * Tells a question file from a table by its first non-empty line. LooksLikeQuestionFile walks that
 * line with one cursor, `at`, which the skip and run lambdas share and move forward.
 * LooksLikeTable checks for a byte-order mark or cell separators. Each message function fires only
 * when one test holds and the other fails, so bytes that look like both kinds, or like neither,
 * get no message.
 */
#include "tools/quizdata/InputKind.h"

#include <algorithm>
#include <cctype>

#include "text/QuestionFileName.h"
#include "text/SafeText.h"
#include "tools/quizdata/Table.h"

namespace {

std::string_view FirstLine(std::string_view bytes) {
  // Leading line ends are passed over so that blank lines above the first record do not hide it;
  // bytes of line ends only give an empty line.
  const size_t text = bytes.find_first_not_of("\r\n");
  if (text == std::string_view::npos) return {};
  bytes.remove_prefix(text);
  return bytes.substr(0, bytes.find_first_of("\r\n"));
}

}  // namespace

bool LooksLikeQuestionFile(std::string_view bytes) {
  const std::string_view line = FirstLine(bytes);
  size_t at = line.find_first_not_of(" \t");
  const auto skip = [&](char c) {
    if (at < line.size() && line[at] == c) ++at;
  };
  const auto run = [&](auto is) {
    const size_t from = at;
    while (at < line.size() && is(static_cast<unsigned char>(line[at]))) ++at;
    return at - from;
  };
  if (at == std::string_view::npos) return false;
  skip('"');
  skip('-');
  // For `"-3", 1A2B<>` the steps take the quote, the minus, "3", the quote, the comma and "1A2B",
  // then find "<>"; the hex run may also be empty, as in `0,<>`.
  if (run([](unsigned char c) { return std::isdigit(c); }) == 0) return false;
  skip('"');
  run([](unsigned char c) { return c == ' ' || c == '\t'; });
  if (at >= line.size() || line[at] != ',') return false;
  ++at;
  run([](unsigned char c) { return c == ' ' || c == '\t'; });
  skip('"');
  run([](unsigned char c) { return std::isxdigit(c); });
  return line.compare(at, 2, "<>") == 0;
}

bool LooksLikeTable(std::string_view bytes) {
  for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    if (bytes.substr(0, mark.size()) == mark) return true;
  }
  const std::string_view line = FirstLine(bytes);
  // One comma fewer than the table has columns is enough to separate every cell of a row.
  return line.find('\t') != std::string_view::npos ||
         std::count(line.begin(), line.end(), ',') >= static_cast<std::ptrdiff_t>(kTableColumns - 1);
}

std::optional<std::string> TableGivenAsQuestionFile(const std::string& path, std::string_view bytes) {
  if (LooksLikeQuestionFile(bytes) || !LooksLikeTable(bytes)) return std::nullopt;
  return Visible(path) +
         ": エラー: 問題ファイルではなく問題表のようです。問題ファイルを作るには encode を使ってください" +
         "（yontaku-quizdata encode " + Visible(path) + " -o " + kQuestionFileName + "）。";
}

std::optional<std::string> QuestionFileGivenAsTable(const std::string& path, std::string_view bytes) {
  if (!LooksLikeQuestionFile(bytes) || LooksLikeTable(bytes)) return std::nullopt;
  return Visible(path) + ": 問題表ではなく問題ファイルのようです。問題表にするには decode を使ってください" +
         "（yontaku-quizdata decode " + Visible(path) + " -o 問題表.tsv）。";
}
