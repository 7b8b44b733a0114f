// Tables as spreadsheets save them: every encoding and separator they write reads as the same
// questions, and what still cannot be read is refused with its line, column and cause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunTool.h"
#include "TempFolder.h"
#include "quiz/QuizText.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

ToolRun Tool(const std::string& args) { return RunTool(TOOL_PATH, args); }
std::string Fixture(const std::string& name) { return (fs::path(TABLE_FIXTURES_DIR) / name).string(); }

class SpreadsheetTableTest : public ::testing::Test {
 protected:
  // The question file that the plain UTF-8 table makes.
  std::string PlainFile() {
    const std::string dat = temp.Place("plain.dat");
    const ToolRun run = Tool("encode " + Fixture("plain.tsv") + " -o " + dat);
    EXPECT_EQ(run.status, 0) << run.out;
    return ReadAll(dat);
  }
  TempFolder temp;
};

struct SavedCase {
  const char* fixture;
  const char* notice;  // what encode says about the encoding it read; nullptr: nothing
};

// Saved by LibreOffice Calc from source.csv (tests/tools/fixtures/make-fixtures): every text
// cell quoted, "" for a quote, CR LF or LF line ends, UTF-8, UTF-16LE with its mark, Shift_JIS.
TEST_F(SpreadsheetTableTest, EveryFormatASpreadsheetSavesEncodesToThePlainTablesFile) {
  const std::string plain = PlainFile();
  const SavedCase cases[] = {
      {"calc-utf8.csv", nullptr},
      {"calc-utf8.tsv", nullptr},
      {"calc-utf16.csv", "UTF-16LE として読みました"},
      {"calc-utf16.txt", "UTF-16LE として読みました"},
      {"calc-sjis.csv", "シフトJIS（CP932） として読みました"},
      {"calc-sjis.txt", "シフトJIS（CP932） として読みました"},
  };
  for (const SavedCase& c : cases) {
    const std::string dat = temp.Place(std::string(c.fixture) + ".dat");
    const ToolRun run = Tool("encode " + Fixture(c.fixture) + " -o " + dat);
    EXPECT_EQ(run.status, 0) << c.fixture << "\n" << run.out;
    EXPECT_EQ(ReadAll(dat), plain) << c.fixture;
    if (c.notice) {
      EXPECT_THAT(run.out, HasSubstr(Fixture(c.fixture) + ": " + c.notice)) << c.fixture;
    } else {
      EXPECT_THAT(run.out, Not(HasSubstr("として読みました"))) << c.fixture;
    }
  }
}

// No spreadsheet program writes UTF-16BE; the same table with every pair of bytes swapped.
TEST_F(SpreadsheetTableTest, BigEndianUtf16ReadsAsTheSameTable) {
  std::string swapped = ReadAll(Fixture("calc-utf16.txt"));
  for (size_t at = 0; at + 1 < swapped.size(); at += 2) std::swap(swapped[at], swapped[at + 1]);
  const std::string src = temp.Write("be.txt", swapped), dat = temp.Place("be.dat");
  const ToolRun run = Tool("encode " + src + " -o " + dat);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr(src + ": UTF-16BE として読みました。"));
  EXPECT_EQ(ReadAll(dat), PlainFile());
}

struct RefusedCase {
  const char* name;  // the table's file name
  std::string table;
  const char* says;  // after the file name
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedTableTest : public ::testing::TestWithParam<RefusedCase> {
 protected:
  TempFolder temp;
};

// Every refusal names the place and the cause, and the old question file stays as it was.
TEST_P(RefusedTableTest, IsRefusedWithItsPlaceAndTheOldFileStays) {
  const RefusedCase& c = GetParam();
  const std::string src = temp.Write(c.name, c.table);
  const std::string dat = temp.Write("quizdata.dat", "old");
  const ToolRun run = Tool("encode " + src + " -o " + dat);
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_THAT(run.out, HasSubstr(src + c.says)) << run.out;
  EXPECT_EQ(ReadAll(dat), "old");
}

const std::string kGood = "0\t良い問題\tA\tB\tC\tD\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTableTest,
    ::testing::Values(
        RefusedCase{"empty.tsv", "", ": 問題が 1 問もないため"},
        RefusedCase{"blanks.tsv", "\r\n \r\n", ": 問題が 1 問もないため"},
        RefusedCase{"empty-question.tsv", kGood + "1\t\tA\tB\tC\tD\n", ":2:3: 問題文が空です。"},
        RefusedCase{"blank-question.tsv", kGood + "1\t　 \tA\tB\tC\tD\n", ":2:3: 問題文が空白だけです。"},
        RefusedCase{"empty-answer.tsv", "1\t問\t\tB\tC\tD\n", ":1:5: 正解が空です。"},
        RefusedCase{"blank-choice.tsv", "1\t問\tA\tB\t　\tD\n", ":1:9: 誤答2が空白だけです。"},
        RefusedCase{"quoted-empty.csv", "1,問,A,B,C,\"\"\n", ":1:11: 誤答3が空です。"},
        RefusedCase{"control.tsv", "1\t問\x01題\tA\tB\tC\tD\n", ":1:4: 問題文に制御文字 U+0001 があります。"},
        RefusedCase{"nul.tsv", std::string("1\t問\tA\0B\tB\tC\tD\n", 17),
                    ":1:6: 正解に制御文字 U+0000 があります。"},
        RefusedCase{"delete.tsv", "1\t問\tA\tB\tC\tD\x7F\n", ":1:12: 誤答3に制御文字 U+007F があります。"},
        RefusedCase{"tab-in-csv.csv", "1,問,A\tB,B,C,D\n", ":1:6: 正解に制御文字 U+0009 があります。"},
        RefusedCase{
            "quoted-break.tsv", kGood + "1\t\"一行目\n二行目\"\tA\tB\tC\tD\n" + kGood,
            ":2:7: 問題文の「\"」で囲んだ中に改行があります。項目は 1 行に書いてください。画面で行を変えたい所には「`」を入れます。"},
        RefusedCase{"after-quote.tsv", "1\t\"彼は\"と言った\tA\tB\tC\tD\n",
                    ":1:7: 「\"」で囲んだ項目の閉じる「\"」の後に文字があります。"},
        RefusedCase{"unclosed.csv", "1,\"問,A,B,C,D\n", ":1:3: 「\"」で始まる項目の閉じる「\"」がありません。"},
        RefusedCase{"blank-line.tsv", kGood + "\n" + kGood, ":2:1: 空の行です。"},
        RefusedCase{
            "commas.tsv", "1,問,A,B,C,D\n",
            ":1:1: タブで区切った 6 項目（分類、問題文、正解、誤答1、誤答2、誤答3）が必要ですが、1 項目あります。カンマ区切りの表のようです。カンマ区切りなら拡張子を .csv にしてください。"},
        RefusedCase{"tabs.csv", "1\t問\tA\tB\tC\tD\n", ":1:1: カンマで区切った 6 項目"},
        RefusedCase{
            "latin1.tsv", "1\t\xE9t\xE9\tA\tB\tC\tD\n",
            ": 文字コードが UTF-8 でもシフトJIS（CP932）でもありません。表計算ソフトなら「UTF-8 で保存し直してください」"},
        RefusedCase{"broken-utf16.txt", std::string("\xFF\xFE\x31\x00\x00\xD8", 6),
                    ": UTF-16LE の印で始まりますが"},
        RefusedCase{
            "yen.tsv", "1\t問\t\u00A5100\tB\tC\tD\n",
            ":1:5: 正解の「¥」(U+00A5) はシフトJIS（CP932）で書けない文字です。代わりに「￥」を使ってください。"},
        RefusedCase{
            "decomposed.tsv", "1\tか\u3099ん\tA\tB\tC\tD\n",
            ":1:4: 問題文の「\u3099」(U+3099) はシフトJIS（CP932）で書けない文字です。「か」と合わせて 1 文字の「が」にしてください。"},
        RefusedCase{"columns.tsv", "9\t問\tA\t😀\tC\tD\n", ":1:1: 分類は 0～5"},
        RefusedCase{"question-file.tsv", "1,0123ABCD<>4567\r\n",
                    ": 問題表ではなく問題ファイルのようです。問題表にするには decode を使ってください"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(SpreadsheetTableTest, ProblemsOfARowComeInColumnOrderAtTheirColumns) {
  const std::string src =
      temp.Write("order.tsv", "9\t問\tA\t😀\tC\tD\n1\t問\t" + std::string(9000, 'x') + "\tB\tC\tD\n");
  const ToolRun run = Tool("encode " + src + " -o " + temp.Place("q.dat"));
  const size_t category = run.out.find(src + ":1:1: 分類");
  const size_t emoji = run.out.find(src + ":1:7: 誤答1の「😀」");
  EXPECT_NE(category, std::string::npos) << run.out;
  EXPECT_LT(category, emoji) << run.out;
  EXPECT_THAT(run.out, HasSubstr(src + ":2:5: 選択肢が長すぎます")) << run.out;
}

TEST_F(SpreadsheetTableTest, AQuestionFileGivenToCheckOrDecodeGetsOneLineNamingEncode) {
  const std::string table = Fixture("plain.tsv");
  for (const char* command : {"check ", "decode "}) {
    const ToolRun run = Tool(command + table);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.out,
        table +
            ": エラー: 問題ファイルではなく問題表のようです。問題ファイルを作るには encode を使ってください（yontaku-quizdata encode " +
            table + " -o quizdata.dat）。\n");
  }
}

// decode writes what a spreadsheet program opens by a double-click, and encode reads it back.
TEST_F(SpreadsheetTableTest, DecodeForASpreadsheetEncodesBackUnchanged) {
  const std::string plain = PlainFile();
  const std::string dat = temp.Write("plain.dat", plain);
  const std::string csv = temp.Place("表.csv"), tsv = temp.Place("表.tsv");
  ASSERT_EQ(Tool("decode --excel " + dat + " -o " + csv).status, 0);
  ASSERT_EQ(Tool("decode " + dat + " --excel -o " + tsv).status, 0);
  const std::string written = ReadAll(csv);
  EXPECT_EQ(written.substr(0, 3), "\xEF\xBB\xBF");
  // Only a cell that starts with a quote or holds a comma is quoted.
  EXPECT_THAT(written, HasSubstr("\r\n2,彼は\"こんにちは\"と言った。\"こんにちは\"は何語？,日本語,"));
  EXPECT_THAT(written, HasSubstr(",10 円,\"1,000 円\",1 円\r\n"));
  EXPECT_EQ(
      ReadAll(tsv), "\xEF\xBB\xBF" + [&] {
        std::string crlf;
        for (char ch : ReadAll(Fixture("plain.tsv")))
          crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        return crlf;
      }());
  for (const std::string& table : {csv, tsv}) {
    const std::string again = temp.Place("again.dat");
    const ToolRun run = Tool("encode " + table + " -o " + again);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadAll(again), plain) << table;
  }
  // Without -o the table goes to the standard output as before.
  EXPECT_EQ(Tool("decode " + dat).out, ReadAll(Fixture("plain.tsv")));
}

// Texts that spreadsheets take for formulas, numbers and dates (formulas.tsv): decode --excel
// writes the tables that make-fixtures gave LibreOffice Calc, and what Calc saved from them,
// however it read them, encodes to the same question file.
TEST_F(SpreadsheetTableTest, FormulasNumbersAndDatesComeBackFromASpreadsheetAsTheSameText) {
  const std::string dat = temp.Place("formulas.dat");
  const ToolRun made = Tool("encode " + Fixture("formulas.tsv") + " -o " + dat);
  ASSERT_EQ(made.status, 0) << made.out;
  const std::string original = ReadAll(dat);
  for (const char* table : {"excel-formulas.csv", "excel-formulas.txt"}) {
    const std::string written = temp.Place(table);
    ASSERT_EQ(Tool("decode --excel " + dat + " -o " + written).status, 0);
    EXPECT_EQ(ReadAll(written), ReadAll(Fixture(table))) << table << " is no longer what Calc was given";
  }
  EXPECT_THAT(ReadAll(Fixture("excel-formulas.csv")),
              HasSubstr("\r\n1,=\"=1+1\",=\"1e5\",=\"12:30\",=\"TRUE\",=\"#N/A\"\r\n"));
  for (const char* saved : {"calc-formulas-evaluated.csv", "calc-formulas-kept.csv"}) {
    const std::string again = temp.Place(std::string(saved) + ".dat");
    const ToolRun run = Tool("encode " + Fixture(saved) + " -o " + again);
    EXPECT_EQ(run.status, 0) << saved << "\n" << run.out;
    EXPECT_EQ(ReadAll(again), original) << saved;
  }
}

// A text that is itself a formula of a text comes back from a spreadsheet as that formula, which
// encode reads as its inside: such a file gets no spreadsheet table, and the plain one keeps it.
TEST_F(SpreadsheetTableTest, ATextThatIsItselfATextFormulaGetsNoSpreadsheetTable) {
  const std::string dat =
      temp.Write("q.dat", "0," + ScrambleQuizText("=\"x\"") + "<>" + ScrambleQuizText("A/B/C/D") + "\r\n");
  const ToolRun excel = Tool("decode --excel " + dat + " -o " + temp.Place("q.csv"));
  EXPECT_EQ(excel.status, 1);
  EXPECT_THAT(excel.out, HasSubstr(dat + ":1: エラー: 「=\"x\"」は表計算ソフトで保存すると"));
  const ToolRun plain = Tool("decode " + dat);
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out, "0\t=\"=\"\"x\"\"\"\tA\tB\tC\tD\n");
}

TEST_F(SpreadsheetTableTest, AHeadingRowGetsAHintAndOtherBadCategoriesDoNot) {
  const std::string heading =
      temp.Write("heading.csv", "分類,問題文,正解,誤答1,誤答2,誤答3\r\n0,問,A,B,C,D\r\n");
  EXPECT_THAT(
      Tool("encode " + heading + " -o " + temp.Place("q.dat")).out,
      HasSubstr(heading +
                ":1:1: 分類は 0～5 の数字 1 文字で書いてください: 「分類」。1 行目は見出しの行のようです。"));
  const std::string later = temp.Write("later.csv", "0,問,A,B,C,D\r\n分類,問,A,B,C,D\r\n9,問,A,B,C,D\r\n");
  const ToolRun run = Tool("encode " + later + " -o " + temp.Place("q.dat"));
  EXPECT_THAT(run.out, HasSubstr(later + ":2:1: 分類は 0～5 の数字 1 文字で書いてください: 「分類」\n"));
  EXPECT_THAT(run.out, Not(HasSubstr("見出し")));
  const std::string digit = temp.Write("digit.csv", "12,問,A,B,C,D\r\n");
  EXPECT_THAT(Tool("encode " + digit + " -o " + temp.Place("q.dat")).out, Not(HasSubstr("見出し")));
}

TEST_F(SpreadsheetTableTest, UnreadableUtf16IsNamedWithItsLineAndByte) {
  // "0\t問..." in UTF-16LE over two lines, then one byte too many or a lone surrogate.
  std::string text = "\xFF\xFE";
  for (char c : std::string("0\tA\tB\tC\tD\tE\r\n1\tA")) text += std::string{c, '\0'};
  const struct {
    const char* name;
    std::string tail;
    const char* says;
  } cases[] = {
      {"odd.txt", "\x42",
       "2 行目（ファイルの 35 バイト目）から UTF-16LE として読めません（最後の 1 バイトが半端です"},
      {"low.txt", std::string("\x00\xDC", 2),
       "2 行目（ファイルの 35 バイト目）から UTF-16LE として読めません（下位サロゲートが"},
      {"high.txt", std::string("\x00\xD8\x41\x00", 4),
       "2 行目（ファイルの 35 バイト目）から UTF-16LE として読めません（上位サロゲートの後に"},
  };
  for (const auto& c : cases) {
    const std::string src = temp.Write(c.name, text + c.tail);
    const ToolRun run = Tool("encode " + src + " -o " + temp.Place("q.dat"));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr(src + ": UTF-16LE の印で始まりますが、" + c.says)) << run.out;
  }
}

TEST_F(SpreadsheetTableTest, CheckNamesBlankTextsAndCountsEveryWarning) {
  const auto record = [](const std::string& q, const std::string& c) {
    return "0," + ScrambleQuizText(q) + "<>" + ScrambleQuizText(c) + "\r\n";
  };
  // How many characters the two lines of the question screen hold, as check measures them.
  const ToolRun longOne = Tool("check " + temp.Write("long.dat", record(std::string(300, 'x'), "A/B/C/D")));
  const size_t said = longOne.out.find(" 文字目から後は表示されません");
  ASSERT_NE(said, std::string::npos) << longOne.out;
  const size_t fits =
      std::stoul(longOne.out.substr(longOne.out.rfind("、", said) + std::string_view("、").size())) - 1;
  std::string file = record("　", "A/B/C/D") + record("問", "A//C/D") + record("私用\uE000文字", "A/B/C/D");
  file += record("\"彼は\"\"やあ\"\"と言った\"", "A/B/C/D");
  // Two full lines and then only a break mark (line 5): nothing is lost.
  file += record(std::string(fits, 'x') + "`", "A/B/C/D");
  const std::string dat = temp.Write("quizdata.dat", file);
  const ToolRun run = Tool("check " + dat);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr(dat + ":1: エラー: 問題文が空白だけです。画面には何も出ません。"));
  EXPECT_THAT(run.out, HasSubstr(dat + ":2: エラー: 誤答1が空です。"));
  EXPECT_THAT(run.out, HasSubstr("問題文の私用文字 U+E000 はゲームのフォントで表示できません。"));
  EXPECT_THAT(
      run.out,
      HasSubstr(
          dat +
          ":4: 警告: 問題文「\"彼は\"\"やあ\"\"と言った\"」に表計算ソフトの引用符が残っているようです。"));
  EXPECT_THAT(run.out, Not(HasSubstr(dat + ":5: 警告: 問題文が 2 行に収まらず")));
}

// Without the game's font the display checks are skipped, and the summary counts that warning.
TEST_F(SpreadsheetTableTest, ASkippedDisplayCheckIsAWarningTheSummaryCounts) {
  const std::string fonts =
      temp.Write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" + temp.path().string() +
                                   "</dir><cachedir>" + temp.path().string() + "</cachedir></fontconfig>");
  const std::string dat = temp.Place("plain.dat");
  ASSERT_EQ(Tool("encode " + Fixture("plain.tsv") + " -o " + dat).status, 0);
  const ToolRun run = RunTool("FONTCONFIG_FILE=" + fonts + " " + TOOL_PATH, "check " + dat);
  EXPECT_THAT(run.out, HasSubstr(dat + ": 警告: 表示の確認を省きました: "));
  EXPECT_THAT(run.out, HasSubstr(dat + ": 4 問、エラー 1 件、警告 1 件\n"));
}

}  // namespace
