// decode and encode agree: the table decode writes encodes back to the questions the game read
// from the file, and decodes again to the same table, or decode writes no table at all and names
// the records it cannot write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunTool.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "quiz/QuestionFile.h"
#include "quiz/QuizText.h"
#include "state/GameState.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

ToolRun Tool(const std::string& args) { return RunTool(TOOL_PATH, args); }

struct Record {
  int category;
  std::string question;
  std::string choices;
};

struct AgreementCase {
  const char* name;
  Record record;
  const char* refusal;  // nullptr: the table holds the record and encodes back to it
};

void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

std::string Line(const Record& r) {
  return std::to_string(r.category) + "," + ScrambleQuizText(r.question) + "<>" + ScrambleQuizText(r.choices) +
         "\r\n";
}

// The questions as the game reads them from a file.
struct Questions {
  std::vector<std::string> question, choices;
  std::vector<int16_t> category;
  bool operator==(const Questions&) const = default;
};

Questions Load(const fs::path& file) {
  GameState g;
  ScriptedPlatform io;
  LoadQuizData(g, io, file.string());
  return {g.quizQuestion, g.quizChoices, g.quizCategory};
}

class DecodeAgreementTest : public ::testing::TestWithParam<AgreementCase> {
 protected:
  TempFolder temp;
  fs::path dir = temp.path();
};

// The case's record stands on line 2 of the file, after an ordinary one; the last record's
// line, where trailing blanks could be lost, is the case's too.
TEST_P(DecodeAgreementTest, TheTableEncodesBackToTheSameQuestionsOrIsNotWritten) {
  const AgreementCase& c = GetParam();
  const fs::path original = dir / "original.dat";
  std::ofstream(original, std::ios::binary) << Line({1, "普通の問題", "A/B/C/D"}) << Line(c.record);
  // The table alone, and the report alone.
  const auto decode = [&](const char* redirect) {
    return RunTool("sh -c", std::string("'") + TOOL_PATH + " decode " + original.string() + redirect + "'");
  };
  const ToolRun decoded = decode(" 2>/dev/null");
  const ToolRun said = decode(" 2>&1 >/dev/null");
  if (c.refusal) {
    EXPECT_EQ(decoded.status, 1);
    EXPECT_EQ(decoded.out, "") << "no table, not even the good line";
    EXPECT_THAT(said.out, HasSubstr(original.string() + ":2: エラー: " + c.refusal)) << said.out;
    return;
  }
  ASSERT_EQ(decoded.status, 0) << said.out;
  const fs::path table = dir / "table.tsv", again = dir / "again.dat";
  std::ofstream(table, std::ios::binary) << decoded.out;
  const ToolRun encoded = Tool("encode " + table.string() + " -o " + again.string());
  ASSERT_EQ(encoded.status, 0) << encoded.out;
  EXPECT_EQ(Load(again), Load(original));
  // And the other way round: the table encode accepted decodes to the very same table.
  EXPECT_EQ(Tool("decode " + again.string()).out, decoded.out);
  // The same through the tables a spreadsheet program opens, comma- and tab-separated.
  for (const char* name : {"sheet.csv", "sheet.tsv"}) {
    const fs::path sheet = dir / name;
    const ToolRun written = Tool("decode --excel " + original.string() + " -o " + sheet.string());
    ASSERT_EQ(written.status, 0) << written.out;
    fs::remove(again);
    const ToolRun read = Tool("encode " + sheet.string() + " -o " + again.string());
    ASSERT_EQ(read.status, 0) << name << "\n" << read.out;
    EXPECT_EQ(Load(again), Load(original)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, DecodeAgreementTest,
    ::testing::Values(
        AgreementCase{"LineFeedInQuestion", {0, "一行目\n二行目", "A/B/C/D"}, "問題文に改行があり"},
        AgreementCase{"CarriageReturnInChoices", {0, "問", "A\r/B/C/D"}, "選択肢に改行があり"},
        AgreementCase{"TabInQuestion", {0, "前\t後", "A/B/C/D"}, "問題文にタブがあり"},
        AgreementCase{"TabInLastAnswer", {0, "問", "A/B/C/D\tE"}, "選択肢にタブがあり"},
        AgreementCase{"Escape", {0, "\x1B[2J", "A/B/C/D"}, "問題文に制御文字 U+001B があり"},
        AgreementCase{"TwoSlashes", {0, "問", "A/B/C"}, "選択肢に区切りの「/」が 2 個しかなく"},
        AgreementCase{"NoSlash", {0, "問", ""}, "選択肢に区切りの「/」が 0 個しかなく"},
        AgreementCase{"CategoryNine", {9, "問", "A/B/C/D"}, "分類 9 は 0～5 の外"},
        AgreementCase{"NegativeCategory", {-1, "問", "A/B/C/D"}, "分類 -1 は 0～5 の外"},
        AgreementCase{"SlashesInTheLastAnswer", {5, "問", "A/B/C/D/E//"}, nullptr},
        AgreementCase{"EmptyTexts", {2, "", "///"}, "問題表に書くと encode が読めません: 問題文が空です。"},
        AgreementCase{"BlankQuestion",
                      {0, "　 ", "A/B/C/D"},
                      "問題表に書くと encode が読めません: 問題文が空白だけです。"},
        AgreementCase{
            "EmptyChoice", {0, "問", "A//C/D"}, "問題表に書くと encode が読めません: 誤答1が空です。"},
        AgreementCase{"BlankLastChoice",
                      {0, "問", "A/B/C/　"},
                      "問題表に書くと encode が読めません: 誤答3が空白だけです。"},
        AgreementCase{"Nul", {0, std::string("問\0題", 7), "A/B/C/D"}, "問題文に制御文字 U+0000 があり"},
        AgreementCase{"Delete", {0, "問", "A/B\x7F/C/D"}, "選択肢に制御文字 U+007F があり"},
        AgreementCase{"QuotedAtTheStart", {1, "\"引用\"です", "\"A\"/B\"/\"\"/D,\""}, nullptr},
        AgreementCase{"BlanksAtTheEnds", {3, "  問　 ", " A / B /C / D  "}, nullptr},
        AgreementCase{"QuotesAndCommas", {4, "\"引用\",カンマ<>", "\"/,/<>/`"}, nullptr},
        AgreementCase{"BreakMarkAndFullWidthSlash", {1, "一行目`二行目", "Ａ／Ｂ/B/C/D"}, nullptr},
        AgreementCase{"Formulas", {0, "=HYPERLINK(\"http://example.com\")", "=1+1/+2/-3/@SUM(1)"}, nullptr},
        AgreementCase{"NumbersAndDates", {1, "1-2", "0012/1e5/12:30/1/2"}, nullptr},
        AgreementCase{"TruthValuesAndDates", {2, "TRUE", "#N/A/2024年1月2日/１２３/ 12 "}, nullptr},
        AgreementCase{"LongFormula", {3, "-" + std::string(600, '"'), "=,/B/C/D"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
