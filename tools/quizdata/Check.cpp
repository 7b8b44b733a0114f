#include "tools/quizdata/Check.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "platform/Canvas.h"
#include "quiz/Choices.h"
#include "quiz/QuizFileReader.h"
#include "screens/QuestionScreen.h"
#include "text/GameCounts.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"
#include "text/Text.h"
#include "tools/quizdata/AwkwardWrap.h"
#include "tools/quizdata/Characters.h"
#include "tools/quizdata/InputKind.h"
#include "tools/quizdata/Report.h"

namespace {

struct Finding {
  int64_t line;
  bool error;
  std::string message;
};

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

void CheckDrawing(Canvas& canvas, int64_t line, const std::string& question, const std::string& choices,
                  const std::vector<std::string>& pieces, std::vector<Finding>& findings) {
  Font& font = canvas.FontOf(16);
  const auto undrawable = [&](const std::string& text, const char* what, bool breakMarks) {
    for (char32_t c : Utf8ToChars(text)) {
      if (breakMarks && c == kBreakMark) continue;
      if (c < 0x20 || c == 0x7F || !font.Provides(c)) {
        findings.push_back(
            {line, false, std::string(what) + "の" + ShownChar(c) + " はゲームのフォントで表示できません。"});
        return;
      }
    }
  };
  undrawable(question, "問題文", true);
  undrawable(choices, "選択肢", false);

  const std::u32string text = Utf8ToChars(question);
  const size_t total = text.size();
  std::vector<size_t> wraps;
  const size_t shown = DrawQuestionText(canvas, question, &wraps);
  for (size_t at : wraps) {
    if (const auto why = AwkwardWrap(text, at)) {
      findings.push_back(
          {line, false,
           *why + ": " + WrapPlace(text, at) + "。言い回しを変えるか、改行したい所に「`」を入れてください。"});
    }
  }
  // Break marks alone after the second line draw nothing, so nothing is lost.
  const bool lost = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(shown, total)), text.end(),
                                [](char32_t c) { return c != kBreakMark; });
  if (lost) {
    findings.push_back(
        {line, false,
         "問題文が 2 行に収まらず、" + std::to_string(shown + 1) + " 文字目から後は表示されません。"});
  }
  for (const std::string& piece : pieces) {
    if (!ChoiceFits(canvas, piece)) {
      findings.push_back(
          {line, false, "選択肢「" + Excerpt(piece) + "」が長すぎて選択肢の枠からはみ出します。"});
    }
  }
}

// The text as a JSON string: quotes, backslashes and control characters escaped, the rest as
// UTF-8.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json.append({'\\', c});
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// A category that the game stops on (a negative one) or plays with the weakest opponents.
void CheckCategoryNumber(int64_t line, int16_t category, std::vector<Finding>& findings) {
  if (category < 0) {
    findings.push_back(
        {line, true, "分類 " + std::to_string(category) + " は負の数です。出題されるとゲームが止まります。"});
  } else if (!InCategoryRange(category)) {
    findings.push_back({line, false,
                        "分類 " + std::to_string(category) + " は " + CategoryRangeText() +
                            " の外です。対戦相手は最も弱い腕前で答えます。"});
  }
}

// The question and the choices (`pieces`, split at "/") as texts: blanks, a spreadsheet's
// quotes left in, too few choices, a choice given twice.
void CheckTexts(int64_t line, const std::string& question, const std::vector<std::string>& pieces,
                std::vector<Finding>& findings) {
  // The question and, when there are four, the choices, each with its name.
  std::vector<std::pair<std::string, std::string>> texts{{"問題文", question}};
  for (size_t k = 0; k < pieces.size() && pieces.size() >= kChoiceCount; ++k) {
    texts.push_back({k == 0 ? std::string("正解") : "誤答" + std::to_string(k), pieces[k]});
  }
  for (const auto& [name, text] : texts) {
    // The game plays an empty question or choice as a blank line.
    if (IsBlankOnly(text)) {
      findings.push_back(
          {line, true, name + (text.empty() ? "が空です。" : "が空白だけです。") + "画面には何も出ません。"});
    }
    // A spreadsheet's quoting written into the file: the player sees the quotes.
    const bool enclosed = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    if (enclosed && text.find("\"\"") != std::string::npos) {
      findings.push_back({line, false,
                          name + "「" + Excerpt(text) +
                              "」に表計算ソフトの引用符が残っているようです。画面にもそのまま出ます。"});
    }
  }
  if (pieces.size() < kChoiceCount) {
    findings.push_back({line, true,
                        "選択肢に区切りの「/」が " + std::to_string(pieces.size() - 1) + " 個しかありません（" +
                            std::to_string(kChoiceCount - 1) + " 個必要）。出題されるとゲームが止まります。"});
  } else {
    std::set<std::string> seen;
    for (const std::string& piece : pieces) {
      if (!seen.insert(piece).second) {
        findings.push_back({line, false, "同じ選択肢「" + Excerpt(piece) + "」が 2 つあります。"});
        break;
      }
    }
  }
}

}  // namespace

int CheckQuizFile(const std::string& path, uint16_t key, std::ostream& out) {
  const std::string bytes = ReadQuestionFile(path);
  if (auto why = TableGivenAsQuestionFile(path, bytes)) {
    out << *why << '\n';
    return 1;
  }
  QuizRecords records(bytes, key);
  const std::string shown = Visible(path);
  Report report(out, shown);
  // The findings of one record, in line order, written out before the next record is read.
  std::vector<Finding> findings;
  const auto flush = [&] {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    for (const Finding& f : findings) {
      report.Add(f.line, f.error, [&] {
        // Appended in place: GCC 12 warns wrongly (its bug 105329) about a chain of `+` here.
        std::string said = shown;
        if (f.line > 0) said.append(":").append(std::to_string(f.line));
        return said.append(f.error ? ": エラー: " : ": 警告: ").append(f.message);
      });
    }
    findings.clear();
  };
  std::string noFont;
  std::unique_ptr<Canvas> canvas = MeasuringCanvas(noFont);
  int32_t count = 0;  // records read whole
  std::vector<QuizProblem> problems;
  QuizRecord record;
  while (records.Next(record, problems)) {
    flush();
    for (const auto& p : problems) findings.push_back({p.line, p.fatal, p.message});
    if (!record.complete) continue;  // the file ended inside this record
    const int64_t line = record.raw.line;
    const int16_t category = record.raw.category;
    if (++count == kMaxRecords + 1) {
      const QuizProblem tooMany = TooManyRecords(line);
      findings.push_back({tooMany.line, true, tooMany.message});
    }
    CheckCategoryNumber(line, category, findings);
    if (!record.decoded) continue;
    const DecodedRecord& decoded = record.text;
    const std::vector<std::string> pieces = SplitChoices(decoded.choices);
    CheckTexts(line, decoded.question, pieces, findings);
    if (canvas) CheckDrawing(*canvas, line, decoded.question, decoded.choices, pieces, findings);
  }
  flush();
  report.Finish();
  if (count < kQuestionsPerMatch) {
    report.Add(0, true, [&] { return shown + ": エラー: " + TooFewQuestionsText(count); });
  }
  if (!canvas) report.Add(0, false, [&] { return shown + ": 警告: 表示の確認を省きました: " + noFont; });
  out << shown << ": " << count << " 問、エラー " << report.errors() << " 件、警告 " << report.warnings()
      << " 件\n";
  return static_cast<int>(std::min<size_t>(report.errors(), 1000000));
}

int ListWraps(const std::string& path, uint16_t key, std::ostream& out) {
  const std::string bytes = ReadQuestionFile(path);
  if (auto why = TableGivenAsQuestionFile(path, bytes)) throw GameError(*why);
  std::string noFont;
  std::unique_ptr<Canvas> canvas = MeasuringCanvas(noFont);
  if (!canvas) throw GameError("折り返しを測れません: " + noFont);
  QuizRecords records(bytes, key);
  std::vector<QuizProblem> problems;
  QuizRecord record;
  while (records.Next(record, problems)) {
    if (!record.complete || !record.decoded) continue;
    std::vector<size_t> wraps;
    DrawQuestionText(*canvas, record.text.question, &wraps);
    out << "{\"line\":" << record.raw.line << ",\"wraps\":[";
    for (size_t k = 0; k < wraps.size(); ++k) out << (k ? "," : "") << wraps[k];
    out << "],\"question\":" << JsonString(record.text.question) << "}\n";
  }
  return 0;
}
