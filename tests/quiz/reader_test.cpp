// Reading the question file into the table, and every fault that stops the game at start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "YontakuVersion.h"
#include "quiz/QuestionFile.h"
#include "quiz/QuizText.h"
#include "state/GameState.h"
#include "text/GameError.h"
#include "text/SafeText.h"

namespace {

using ::testing::HasSubstr;

// Each test writes raw bytes to quizdata.dat in a temporary folder, then loads them into `g`.
// Tests read the record count from `io`'s caption.
class ReaderTest : public ::testing::Test {
 protected:
  // The loaded count is expected after this base caption, so each test starts from it.
  void SetUp() override { io.SetCaption("４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane"); }

  // Binary mode writes "\r\n" and a lone "\r" unchanged, which the line-counting tests rely on.
  void Write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  void Load(const std::string& bytes) {
    Write(bytes);
    LoadQuizData(g, io, path);
  }
  // Returns the GameError message, or "(loaded)" when loading succeeds, so a message check fails
  // visibly instead of passing silently.
  std::string LoadError(const std::string& bytes) {
    Write(bytes);
    try {
      LoadQuizData(g, io, path);
    } catch (const GameError& e) {
      return e.what();
    }
    return "(loaded)";
  }

  TempFolder temp;
  std::filesystem::path dir = temp.path();
  std::string path = temp.Place("quizdata.dat");
  GameState g;
  ScriptedPlatform io;
};

// A record is a category item followed by one item that holds the scrambled question, "<>", and
// the scrambled choices.
const std::string kQ = ScrambleQuizText("日本一高い山は？");
const std::string kC = ScrambleQuizText("富士山/北岳/穂高岳/槍ヶ岳");
const std::string kRecord = kQ + "<>" + kC;

TEST_F(ReaderTest, OneRecordFillsOneRowAndTheCaption) {
  // These variants must all give the same single row: plain, quoted, no final line end, blanks
  // around the category and quotes, and LF-only.
  for (const std::string& file : {"3," + kRecord + "\r\n", "3,\"" + kRecord + "\"\r\n", "3," + kRecord,
                                  "  3 ,  \"" + kRecord + "\"  \r\n", "3," + kRecord + "\n"}) {
    // The state and the caption are reset for each variant so that rows and counts do not carry
    // over.
    GameState fresh;
    g = fresh;
    io.SetCaption("４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane");
    Load(file);
    ASSERT_EQ(g.quizLast, 0) << file;
    EXPECT_EQ(g.quizCategory[0], 3);
    EXPECT_EQ(g.quizQuestion[0], "日本一高い山は？");
    EXPECT_EQ(g.quizChoices[0], "富士山/北岳/穂高岳/槍ヶ岳");
    EXPECT_EQ(io.Caption(), "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane （収録問題数：1）");
  }
}

TEST_F(ReaderTest, RecordsAreCountedByItemsNotLines) {
  Load("1\r\n" + kRecord + "\r\n2," + kRecord + ",4," + kRecord + "\r\n");
  ASSERT_EQ(g.quizLast, 2);
  EXPECT_EQ(g.quizCategory, (std::vector<int16_t>{1, 2, 4}));
  EXPECT_EQ(g.quizLine, (std::vector<int64_t>{1, 3, 3}));
}

// In the error case, the '<' sits at 1-based position kC.size() + 1 of the choices half, just
// after the choices' own characters.
TEST_F(ReaderTest, OnlyTheFirstSeparatorSplitsAndEitherHalfMayBeEmpty) {
  Load("0,<>" + kC + "\r\n0," + kQ + "<>\r\n");
  EXPECT_EQ(g.quizQuestion[0], "");
  EXPECT_EQ(g.quizChoices[0], "富士山/北岳/穂高岳/槍ヶ岳");
  EXPECT_EQ(g.quizQuestion[1], "日本一高い山は？");
  EXPECT_EQ(g.quizChoices[1], "");
  // A second "<>" belongs to the choices half, where it is no hex digit.
  EXPECT_THAT(LoadError("0," + kQ + "<>" + kC + "<>" + kQ + "\r\n"),
              HasSubstr(":1: 選択肢の " + std::to_string(kC.size() + 1) + " 文字目 「<」"));
}

TEST_F(ReaderTest, EmptyLinesAndTrailingBlanksArePassedOver) {
  Load("\r\n1," + kRecord + "\r\n\r\n   \r\n2," + kRecord + "\r\n\r\n  ");
  ASSERT_EQ(g.quizLast, 1);
  EXPECT_EQ(g.quizLine, (std::vector<int64_t>{2, 5}));
}

TEST_F(ReaderTest, EveryLineEndCountsOnceInsideQuotesToo) {
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    g = GameState{};
    // The quoted category spans two lines; the record after it starts on line 3.
    Load("\"1" + end + "\"," + kRecord + end + "2," + kRecord + end);
    EXPECT_EQ(g.quizLine, (std::vector<int64_t>{1, 3})) << Visible(end);
    EXPECT_THAT(LoadError("\"1" + end + end + "\"," + kRecord + end + "2," + kQ + end),
                HasSubstr(path + ":4: "))
        << Visible(end);
  }
}

// Categories keep their sign and value up to 32767. Text that is not a number is stored as 0.
TEST_F(ReaderTest, CategoriesAreStoredAsWrittenAndNonNumbersCountAsZero) {
  Load("-2," + kRecord + "\r\n9," + kRecord + "\r\nabc," + kRecord + "\r\n32767," + kRecord + "\r\n");
  EXPECT_EQ(g.quizCategory, (std::vector<int16_t>{-2, 9, 0, 32767}));
}

// Ten records: the caption count is in ASCII digits ("10"), not full width.
TEST_F(ReaderTest, CaptionCountsRecordsInPlainDigits) {
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "0," + kRecord + "\r\n";
  Load(ten);
  EXPECT_EQ(io.Caption(), "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane （収録問題数：10）");
}

// quizLast is the last row's index, so −1 means no rows.
TEST_F(ReaderTest, AnEmptyFileLoadsNoRows) {
  Load("");
  EXPECT_EQ(g.quizLast, -1);
  EXPECT_TRUE(g.quizQuestion.empty());
  EXPECT_EQ(io.Caption(), "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane （収録問題数：0）");
}

// `line` is the number expected in "path:line: ", and `says` is a fragment of the message.
struct FaultCase {
  const char* name;
  std::string file;
  int line;
  const char* says;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ReaderFaultTest : public ReaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReaderFaultTest, StopsWithTheFileTheLineAndWhatIsWrong) {
  const FaultCase& c = GetParam();
  const std::string message = LoadError(c.file);
  EXPECT_THAT(message, HasSubstr(path + ":" + std::to_string(c.line) + ": ")) << message;
  EXPECT_THAT(message, HasSubstr(c.says));
}

// NotHex replaces index 8 of kC and is reported as the 9th character. 40000 exceeds the 16-bit
// category range. A 32765-character half is one digit past the longest accepted.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReaderFaultTest,
    ::testing::Values(
        FaultCase{"NoSeparator", "0," + kRecord + "\r\n1," + kQ + kC + "\r\n", 2, "「<>」がありません"},
        FaultCase{"EndsAfterCategory", "0," + kRecord + "\r\n5", 2, "途中で終わって"},
        FaultCase{"EndsAfterCategoryAndComma", "0," + kRecord + "\r\n5,", 2, "途中で終わって"},
        FaultCase{"UnclosedQuote", "0,\"" + kRecord + "\r\n", 1, "引用符"},
        FaultCase{"JunkAfterQuote", "0,\"" + kRecord + "\"x\r\n", 1, "閉じ引用符の後"},
        FaultCase{"NotHex", "0," + kQ + "<>" + kC.substr(0, 8) + "G" + kC.substr(9) + "\r\n", 1,
                  "9 文字目 「G」 は16進数字ではありません"},
        FaultCase{"CategoryBeyond16Bits", "0," + kRecord + "\r\n40000," + kRecord + "\r\n", 2, "範囲を超えて"},
        FaultCase{"HalfTooLong", "0," + std::string(32765, 'A') + "<>" + kC + "\r\n", 1, "長すぎます"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReaderTest, TheLongestHalfThatFitsStillLoads) {
  // 32764 hex digits: the last group starts at 32761, and 32761 + 4 still fits 16 bits.
  Load("0," + ScrambleQuizText(std::string(8191, 'a')) + "<>" + kC + "\r\n");
  // Each 'a' scrambles to one four-digit group: 8191 × 4 = 32764 digits, decoded back to 8191
  // bytes.
  EXPECT_EQ(g.quizQuestion[0].size(), 8191u);
}

TEST_F(ReaderTest, MoreRecordsThanSixteenBitsHoldStopsAtTheFirstOneTooMany) {
  std::string file;
  for (int i = 0; i < 32767; ++i) file += "0,<>\r\n";
  Load(file);
  EXPECT_EQ(g.quizLast, 32766);
  g = GameState{};
  const std::string message = LoadError(file + "0,<>\r\n");
  EXPECT_THAT(message, HasSubstr(path + ":32768: "));
  EXPECT_THAT(message, HasSubstr("32767"));
}

// A missing file must report its full path and show the command-line usage form.
TEST_F(ReaderTest, AMissingFileNamesItsPath) {
  const std::string message = [&] {
    try {
      LoadQuizData(g, io, (dir / "nothing.dat").string());
    } catch (const GameError& e) {
      return std::string(e.what());
    }
    return std::string("(loaded)");
  }();
  EXPECT_THAT(message, HasSubstr((dir / "nothing.dat").string() + " がありません。"));
  EXPECT_THAT(message, HasSubstr("yontaku FILE"));
}

}  // namespace
