#include "app/RecordsFile.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>
#include <vector>

#include "text/SafeText.h"

namespace {

// The last row that a question table can have.
constexpr int64_t kMaxRow = 32767;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// A whole decimal number from 0 up, written with nothing else around it. One too large for 64
// bits counts as the largest: counts stop there rather than wrap.
std::optional<int64_t> Count(const std::string& text) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text[0] == '-' || end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<int64_t>::max();
  if (ec != std::errc()) return std::nullopt;
  return value;
}

// "7/10": two counts.
std::optional<std::pair<int64_t, int64_t>> Fraction(const std::string& text) {
  const auto slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const auto a = Count(text.substr(0, slash));
  const auto b = Count(text.substr(slash + 1));
  if (!a || !b || *a > *b) return std::nullopt;
  return std::make_pair(*a, *b);
}

// "0-4,7": rows and runs of rows; empty for none. The runs are merged before any row is
// listed, so that a line of many overlapping runs takes no longer than its length.
std::optional<std::set<int>> Rows(const std::string& text) {
  std::set<int> rows;
  if (text.empty()) return rows;
  // Each run adds one where it starts and takes one away after its end.
  std::vector<int> starts(kMaxRow + 2, 0);
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    const auto dash = part.find('-');
    const auto from = Count(part.substr(0, dash));
    const auto to = dash == std::string::npos ? from : Count(part.substr(dash + 1));
    if (!from || !to || *from > *to || *to > kMaxRow) return std::nullopt;
    ++starts[static_cast<size_t>(*from)];
    --starts[static_cast<size_t>(*to) + 1];
  }
  int open = 0;
  for (int r = 0; r <= kMaxRow; ++r) {
    open += starts[static_cast<size_t>(r)];
    if (open > 0) rows.insert(rows.end(), r);
  }
  return rows;
}

std::string RowsText(const std::set<int>& rows) {
  std::string text;
  for (auto it = rows.begin(); it != rows.end();) {
    const int from = *it;
    int to = from;
    for (++it; it != rows.end() && *it == to + 1; ++it) to = *it;
    if (!text.empty()) text += ",";
    text += std::to_string(from) + (to > from ? "-" + std::to_string(to) : "");
  }
  return text;
}

bool IsId(const std::string& text) {
  if (text.size() != 16) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Reads one figure into the record; false when the line is not one that this version writes.
bool ReadFigure(FileRecord& r, const std::vector<std::string>& f) {
  const std::string& figure = f[1];
  if (figure == "file" && f.size() == 3) {
    r.file = f[2];
    return true;
  }
  if (figure == "seen" && f.size() == 3) {
    const auto rows = Rows(f[2]);
    if (rows) r.seen = *rows;
    return rows.has_value();
  }
  if ((figure == "matches" || figure == "wins") && f.size() == 3) {
    const auto n = Count(f[2]);
    if (n) (figure == "matches" ? r.matches : r.wins) = *n;
    return n.has_value();
  }
  if (figure == "best" && f.size() == 4) {
    const auto n = Count(f[2]);
    if (n) r.best = *n;
    r.bestDate = f[3];
    return n.has_value();
  }
  if (figure == "average-rank" && f.size() == 3) {
    // The places summed over the matches, "30/12": an exact average.
    const auto slash = f[2].find('/');
    const auto total = Count(f[2].substr(0, slash));
    if (slash == std::string::npos || !total) return false;
    r.rankTotal = *total;
    return Count(f[2].substr(slash + 1)).has_value();
  }
  if (figure == "correct-rate" && f.size() == 4) {
    const auto category = Count(f[2]);
    const auto rate = Fraction(f[3]);
    if (!category || !rate || *category > kMaxRow) return false;
    r.categories[static_cast<int>(*category)] = {rate->second, rate->first};
    return true;
  }
  return false;
}

}  // namespace

ParsedRecords ParseRecords(const std::string& text) {
  ParsedRecords parsed;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return parsed;  // an empty file holds no records yet
  const auto head = Fields(line);
  const auto version = head.size() == 2 && head[0] == "yontaku-records" ? Count(head[1]) : std::nullopt;
  if (!version) {
    parsed.fault = "1 行目が「yontaku-records<TAB>版」ではありません";
    return parsed;
  }
  if (*version > kRecordsVersion) {
    parsed.newer = true;
    parsed.fault = "新しい版（" + Excerpt(head[1]) + "）の記録です";
    return parsed;
  }
  for (int lineNo = 2; std::getline(in, line); ++lineNo) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = Fields(line);
    if (f.size() < 3 || !IsId(f[0]) || !ReadFigure(parsed.records[f[0]], f)) {
      parsed.fault = std::to_string(lineNo) + " 行目が読めません: 「" + Excerpt(line) + "」";
      parsed.records.clear();
      return parsed;
    }
  }
  return parsed;
}

std::string RecordsText(const Records& records) {
  std::string text = "yontaku-records\t" + std::to_string(kRecordsVersion) + "\n";
  text +=
      "# 問題ファイルごとの記録。1 列目は問題ファイルの内容のハッシュ。average-rank は順位の合計/対戦数、\n"
      "# correct-rate は分類ごとの正解数/出題数、seen はまだ出題し直していない問題の行番号です。\n";
  for (const auto& [id, r] : records) {
    const std::string p = id + "\t";
    text += p + "file\t" + Visible(r.file) + "\n";  // a tab or a line break in a name stays out of the table
    text += p + "matches\t" + std::to_string(r.matches) + "\n";
    text += p + "wins\t" + std::to_string(r.wins) + "\n";
    if (r.best >= 0) text += p + "best\t" + std::to_string(r.best) + "\t" + r.bestDate + "\n";
    text += p + "average-rank\t" + std::to_string(r.rankTotal) + "/" + std::to_string(r.matches) + "\n";
    for (const auto& [category, tally] : r.categories) {
      text += p + "correct-rate\t" + std::to_string(category) + "\t" + std::to_string(tally.correct) + "/" +
              std::to_string(tally.asked) + "\n";
    }
    text += p + "seen\t" + RowsText(r.seen) + "\n";
  }
  return text;
}

std::string QuestionFileId(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}
