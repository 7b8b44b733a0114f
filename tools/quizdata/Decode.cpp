#include "tools/quizdata/Decode.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "quiz/Choices.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"
#include "text/Text.h"
#include "tools/quizdata/InputKind.h"
#include "tools/quizdata/Report.h"
#include "tools/quizdata/SpreadsheetText.h"
#include "tools/quizdata/Table.h"

namespace {

std::string ControlName(char32_t c) {
  switch (c) {
    case U'\t': return "タブ";
    case U'\n':
    case U'\r': return "改行";
    default: {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(c));
      return std::string("制御文字 U+") + buf + " ";
    }
  }
}

std::optional<std::string> ControlIn(const std::string& text, const char* what) {
  for (char32_t c : Utf8ToChars(text)) {
    if (c < 0x20 || c == 0x7F) {
      return std::string(what) + "に" + ControlName(c) + "があり、問題表の 1 行に書けません。";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TableTrouble(const RawRecord& record, const DecodedRecord& decoded,
                                        TableStyle style) {
  const char separator = style.separator;
  if (!InCategoryRange(record.category)) {
    return "分類 " + std::to_string(record.category) + " は " + CategoryRangeText() +
           " の外で、問題表に書けません。";
  }
  if (auto why = ControlIn(decoded.question, "問題文")) return why;
  if (auto why = ControlIn(decoded.choices, "選択肢")) return why;
  const size_t pieces = SplitChoices(decoded.choices).size();
  if (pieces < kChoiceCount) {
    return "選択肢に区切りの「/」が " + std::to_string(pieces - 1) + " 個しかなく（" +
           std::to_string(kChoiceCount - 1) + " 個必要）、問題表の " + std::to_string(kTableColumns) +
           " 項目に分けられません。";
  }
  if (style.forSpreadsheet) {
    std::vector<std::string> texts = SplitChoices(decoded.choices);
    texts.insert(texts.begin(), decoded.question);
    for (const std::string& text : texts) {
      // The spreadsheet saves such a text as it is, and encode would then read only its inside.
      if (TextOfFormula(text)) {
        return "「" + Excerpt(text) +
               "」は表計算ソフトで保存すると =\"…\" の形のまま残り、encode が中の文字だけを読むため、--excel "
               "では書けません。--excel なしで書き出してください。";
      }
      if (SpreadsheetWouldConvert(text) && Utf8ToChars(TextFormula(text)).size() > kMaxFormulaChars) {
        return "「" + Excerpt(text) + "」は表計算ソフトが文字のまま開くための式（" +
               std::to_string(kMaxFormulaChars) +
               " 文字まで）に収まりません。--excel なしで書き出してください。";
      }
    }
  }
  // Whatever else encode would refuse or read differently: the line is read back as encode reads it.
  const std::string line =
      TableLine(record.category, decoded.question, decoded.choices, separator, style.forSpreadsheet);
  std::string refused;
  const auto row =
      ParseTableLine(line, record.line, separator, [&](size_t, const std::function<std::string()>& message) {
        if (refused.empty()) refused = message();
      });
  if (!row) return "問題表に書くと encode が読めません: " + refused;
  if (row->category != record.category || row->question != decoded.question ||
      row->choices != decoded.choices) {
    return "問題表に書くと別の問題として読まれます。";
  }
  return std::nullopt;
}

int DecodeQuizFile(const std::string& path, uint16_t key, std::ostream& table, std::ostream& out,
                   TableStyle style) {
  const std::string bytes = ReadQuestionFile(path);
  const std::string shown = Visible(path);
  if (auto why = TableGivenAsQuestionFile(path, bytes)) {
    out << *why << '\n';
    return 1;
  }
  const char* lineEnd = style.forSpreadsheet ? "\r\n" : "\n";
  Report report(out, shown);
  std::vector<QuizProblem> problems;
  QuizRecord record;
  // The first pass finds every problem; the table is written in a second pass only when there
  // is none, so that no table is ever cut short or missing a question.
  for (const bool writing : {false, true}) {
    QuizRecords records(bytes, key);
    // The mark that tells a spreadsheet program the table is UTF-8.
    if (writing && style.forSpreadsheet) table << "\xEF\xBB\xBF";
    while (records.Next(record, problems)) {
      if (writing) {
        table << TableLine(record.raw.category, record.text.question, record.text.choices, style.separator,
                           style.forSpreadsheet)
              << lineEnd;
        continue;
      }
      // A table of more questions than a file may hold would not encode either.
      if (record.number == kMaxRecords + 1) problems.push_back(TooManyRecords(record.raw.line));
      if (record.decoded) {
        if (auto why = TableTrouble(record.raw, record.text, style))
          problems.push_back({record.raw.line, *why, true});
      }
      for (const auto& p : problems) {
        report.Add(p.line, p.fatal, [&] {
          return shown + ":" + std::to_string(p.line) + ": " + (p.fatal ? "エラー: " : "警告: ") + p.message;
        });
      }
    }
    if (report.errors() > 0) break;
  }
  report.Finish();
  if (report.errors() == 0) return 0;
  out << shown << ": " << report.errors() << " 件の誤りがあるため、問題表は書きませんでした。\n";
  return 1;
}
