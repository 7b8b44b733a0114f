#include "tools/quizdata/Check.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/Canvas.h"
#include "quiz/QuestionFile.h"
#include "screens/QuestionScreen.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/Text.h"
#include "tools/quizdata/Report.h"

namespace {

struct Finding {
  int32_t line;
  bool error;
  std::string message;
};

// The right edge of the choices box; a choice is drawn from x 40 after "[n] ".
constexpr int kChoicesRight = 447;

// An off-screen canvas with the game's font, to measure texts as the question screen draws
// them; none when the machine has no Japanese face.
std::unique_ptr<Canvas> MeasuringCanvas(std::string& why) {
  try {
    auto canvas = std::make_unique<Canvas>(FindJapaneseFace());
    canvas->SetTextStyle(16, Colour::White);
    canvas->SetDrawing(false);
    return canvas;
  } catch (const GameError& e) {
    why = e.what();
    return nullptr;
  }
}

// The choices as the game splits them: at the first three "/", the last piece keeps the rest.
std::vector<std::string> SplitChoices(const std::string& choices) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t slash = choices.find('/', start);
    if (slash == std::string::npos) break;
    pieces.push_back(choices.substr(start, slash - start));
    start = slash + 1;
  }
  pieces.push_back(choices.substr(start));
  return pieces;
}

void CheckDrawing(Canvas& canvas, int32_t line, const std::string& question,
                  const std::string& choices, std::vector<Finding>& findings) {
  Font& font = canvas.FontOf(16);
  const auto undrawable = [&](const std::string& text, const char* what, bool breakMarks) {
    for (char32_t c : Utf8ToChars(text)) {
      if (breakMarks && c == kBreakMark) continue;
      if (c < 0x20 || c == 0x7F || !font.Provides(c)) {
        findings.push_back({line, false,
                            std::string(what) + "の「" + Visible(CharToUtf8(c)) +
                                "」はゲームのフォントで表示できません。"});
        return;
      }
    }
  };
  undrawable(question, "問題文", true);
  undrawable(choices, "選択肢", false);

  const size_t total = Utf8ToChars(question).size();
  const size_t shown = DrawQuestionText(canvas, question);
  if (shown < total) {
    findings.push_back({line, false,
                        "問題文が 2 行に収まらず、" + std::to_string(shown + 1) +
                            " 文字目から後は表示されません。"});
  }
  for (const std::string& piece : SplitChoices(choices)) {
    // Drawn from x 40 after "[n] ", the text should end inside the box's right edge.
    if (40 + canvas.TextWidth("[1] " + piece) > kChoicesRight) {
      findings.push_back({line, false, "選択肢「" + Excerpt(piece) + "」が長すぎて選択肢の枠からはみ出します。"});
    }
  }
}

}  // namespace

int CheckQuizFile(const std::string& path, uint16_t key, std::ostream& out) {
  QuizFileReader reader(ReadWholeFile(path));
  const std::string shown = Visible(path);
  Report report(out, shown);
  // The findings of one record, in line order, written out before the next record is read.
  std::vector<Finding> findings;
  const auto flush = [&] {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    for (const Finding& f : findings) {
      report.Add(f.line, f.error, [&] {
        return shown + (f.line > 0 ? ":" + std::to_string(f.line) : std::string()) + ": " +
               (f.error ? "エラー: " : "警告: ") + f.message;
      });
    }
    findings.clear();
  };
  std::string noFont;
  std::unique_ptr<Canvas> canvas = MeasuringCanvas(noFont);
  int32_t records = 0;
  std::vector<QuizProblem> problems;
  RawRecord record;
  DecodedRecord decoded;
  while (!reader.AtEnd()) {
    flush();
    problems.clear();
    const bool read = reader.ReadRecord(record, problems);
    const bool whole = read && DecodeRecord(record, key, decoded, problems);
    for (const auto& p : problems) findings.push_back({p.line, p.fatal, p.message});
    if (!read) break;  // the file ended inside this record
    if (++records == kMaxRecords + 1) {
      findings.push_back({record.line, true,
                          "問題が多すぎます（" + std::to_string(kMaxRecords) + " 問まで）。"});
    }
    if (record.category < 0) {
      findings.push_back({record.line, true, "分類 " + std::to_string(record.category) +
                                                 " は負の数です。出題されるとゲームが止まります。"});
    } else if (record.category > 5) {
      findings.push_back({record.line, false, "分類 " + std::to_string(record.category) +
                                                  " は 0～5 の外です。対戦相手は最も弱い腕前で答えます。"});
    }
    if (!whole) continue;
    const auto slashes = std::count(decoded.choices.begin(), decoded.choices.end(), '/');
    if (slashes < 3) {
      findings.push_back({record.line, true,
                          "選択肢に区切りの「/」が " + std::to_string(slashes) +
                              " 個しかありません（3 個必要）。出題されるとゲームが止まります。"});
    } else {
      std::set<std::string> seen;
      for (const std::string& piece : SplitChoices(decoded.choices)) {
        if (!seen.insert(piece).second) {
          findings.push_back({record.line, false, "同じ選択肢「" + Excerpt(piece) + "」が 2 つあります。"});
          break;
        }
      }
    }
    if (canvas) CheckDrawing(*canvas, record.line, decoded.question, decoded.choices, findings);
  }
  flush();
  report.Finish();
  if (records < 10) {
    report.Add(0, true, [&] {
      return shown + ": エラー: 問題が " + std::to_string(records) +
             " 問しかありません。1 回の対戦には 10 問以上が必要です。";
    });
  }
  if (!canvas) out << shown << ": 警告: 表示の確認を省きました: " << noFont << "\n";
  out << shown << ": " << records << " 問、エラー " << report.errors() << " 件、警告 "
      << report.warnings() << " 件\n";
  return static_cast<int>(std::min<size_t>(report.errors(), 1000000));
}
