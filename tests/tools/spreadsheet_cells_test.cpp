// Cells that spreadsheet programs would turn into formulas, numbers or dates are written as a
// formula that gives their text back, and encode reads that formula as its text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/quizdata/SpreadsheetText.h"
#include "tools/quizdata/Table.h"

namespace {

using ::testing::HasSubstr;

struct CellCase {
  const char* text;
  bool converted;  // what a spreadsheet program would do to it unprotected
};

TEST(SpreadsheetCellsTest, EveryFormulaNumberDateOrTruthValueIsProtectedAndTextIsNot) {
  const CellCase cases[] = {
      // Formulas, and what spreadsheets take for one.
      {"=HYPERLINK(\"http://example.com\")", true},
      {"=1+1", true},
      {"+2", true},
      {"-3", true},
      {"@SUM(1)", true},
      {"＝１＋１", true},
      {"-", true},
      {"=", true},
      // Numbers, dates and times.
      {"1-2", true},
      {"3-4", true},
      {"0012", true},
      {"1/2", true},
      {"1e5", true},
      {"12:30", true},
      {"12:30 PM", true},
      {"1,000", true},
      {"50%", true},
      {"(3)", true},
      {"$5", true},
      {"\\100", true},
      {"￥100", true},
      {"１２３", true},
      {"Jan-1", true},
      {"1-Jan", true},
      {"2024年1月2日", true},
      {"1月2日", true},
      {"12時30分", true},
      {"令和6年", true},
      {"H31.4.30", true},
      {" 12 ", true},
      // Truth and error values.
      {"TRUE", true},
      {"false", true},
      {"ＴＲＵＥ", true},
      {"#N/A", true},
      {"#DIV/0!", true},
      // Text that every spreadsheet keeps as it is.
      {"富士山", false},
      {"10 円", false},
      {"1,000 円", false},
      {"1-2番線", false},
      {"DNA", false},
      {"True Lies", false},
      {"日本語", false},
      {"'quoted", false},
      {"", false},
      {"#タグ", false},
      {"第1問", false},
      {"3つ", false},
  };
  for (const CellCase& c : cases) EXPECT_EQ(SpreadsheetWouldConvert(c.text), c.converted) << c.text;
}

TEST(SpreadsheetCellsTest, TheFormulaGivesTheTextBackQuotesAndLengthsIncluded) {
  const std::string texts[] = {"1-2",
                               "=A1",
                               "\"",
                               "a\"\"b",
                               "=\"x\"",
                               std::string(255, '1'),
                               std::string(256, '1'),
                               std::string(600, '"'),
                               "=" + std::string(1000, 'x')};
  for (const std::string& text : texts) {
    const std::string formula = TextFormula(text);
    EXPECT_EQ(TextOfFormula(formula), text) << formula;
  }
  EXPECT_EQ(TextFormula("a\"b"), "=\"a\"\"b\"");
  // No piece holds more than 255 characters, a doubled quote counted as written.
  EXPECT_EQ(TextFormula(std::string(256, '1')), "=\"" + std::string(255, '1') + "\"&\"1\"");
  EXPECT_EQ(TextFormula(std::string(128, '"')),
            "=\"" + std::string(254, '"') + "\"&\"" + std::string(2, '"') + "\"");
}

TEST(SpreadsheetCellsTest, OnlyTheFormulaOfAQuotedTextIsTakenAsText) {
  EXPECT_EQ(TextOfFormula("=\"1-2\""), "1-2");
  EXPECT_EQ(TextOfFormula("=\"a\" & \"b\""), "ab");
  EXPECT_EQ(TextOfFormula("=\"\""), "");
  for (const char* other : {"=1+1", "=\"a", "=\"a\"b", "=\"a\"&", "=\"a\"&b", "\"a\"", "=A1&\"b\"", "= \"a\""})
    EXPECT_EQ(TextOfFormula(other), std::nullopt) << other;
}

TEST(SpreadsheetCellsTest, APlainTableWritesTheFormulaFormOnlyForATextThatWouldReadAsOne) {
  EXPECT_EQ(TableLine(1, "=1+1", "1-2/0012/=\"x\"/D"), "1\t=1+1\t1-2\t0012\t=\"=\"\"x\"\"\"\tD");
  EXPECT_EQ(TableLine(1, "=1+1", "1-2/0012/=\"x\"/D", ',', true),
            "1,=\"=1+1\",=\"1-2\",=\"0012\",=\"=\"\"x\"\"\",D");
  // The separator inside a formula still quotes the cell for the table's reader.
  EXPECT_EQ(TableLine(0, "問", "1,2/B/C/D", ',', true), "0,問,\"=\"\"1,2\"\"\",B,C,D");
  const auto back = ParseTableLine("0,問,\"=\"\"1,2\"\"\",B,C,D", 1, ',', [](size_t, auto&) { FAIL(); });
  ASSERT_TRUE(back);
  EXPECT_EQ(back->choices, "1,2/B/C/D");
}

TEST(SpreadsheetCellsTest, AProblemInAFormulaCellNamesTheCell) {
  std::string said;
  const auto row = ParseTableLine("1\t問\t=\"A/B\"\tB\tC\tD", 3, '\t', [&](size_t column, auto& message) {
    said = std::to_string(column) + ": " + message();
  });
  EXPECT_FALSE(row);
  EXPECT_THAT(said, HasSubstr("5: 正解に「/」は使えません"));
}

}  // namespace
