// The authoring tool, run as authors run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunTool.h"
#include "TempFolder.h"
#include "quiz/QuizText.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

ToolRun Tool(const std::string& args) { return RunTool(TOOL_PATH, args); }

class ToolTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) { return temp.Write(name, text); }
  TempFolder temp;
  fs::path dir = temp.path();
};

TEST_F(ToolTest, TheBundledSetRoundTripsExactly) {
  const std::string dat = (dir / "quizdata.dat").string();
  ASSERT_EQ(Tool(std::string("encode ") + BUNDLED_TSV + " -o " + dat).status, 0);
  const std::string bytes = ReadAll(dat);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find_first_not_of("0123456789ABCDEF<>,\r\n"), std::string::npos);
  const ToolRun decoded = Tool("decode " + dat);
  EXPECT_EQ(decoded.status, 0);
  EXPECT_EQ(decoded.out, ReadAll(BUNDLED_TSV));
  const ToolRun checked = Tool("check " + dat);
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_THAT(checked.out, HasSubstr("エラー 0 件、警告 0 件"));
}

TEST_F(ToolTest, AnotherKeyRoundTripsAndTheGamesKeyCannotReadIt) {
  const std::string src = Write("q.tsv", "1\t空はなぜ青い？\tレイリー散乱\t反射\t屈折\t吸収\n");
  const std::string dat = (dir / "q.dat").string();
  ASSERT_EQ(Tool("encode " + src + " -o " + dat + " --key 0x1234").status, 0);
  EXPECT_EQ(Tool("decode " + dat + " --key 4660").out, ReadAll(src));
  EXPECT_NE(Tool("decode " + dat).out, ReadAll(src));
  EXPECT_EQ(Tool("encode " + src + " -o " + dat + " --key 0x10000").status, 1);
}

TEST_F(ToolTest, EncodeReportsEveryProblemWithLineAndColumnAndWritesNothing) {
  const std::string src = Write("bad.tsv",
                                "0\t問題\tA\tB\tC\tD\n"
                                "7\t問題\tA\tB\tC\tD\n"
                                "1\t問題\tA/B\tC\tD\tE\n"
                                "2\t絵文字😀です\tA\tB\tC\tD\n"
                                "3\t問題\tA\tB\tC\n"
                                "4\t問題\tA\tB\tC\tD/E\n");
  const std::string dat = Write("out.dat", "old contents");
  const ToolRun run = Tool("encode " + src + " -o " + dat);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr(src + ":2:1: 分類は 0～5"));
  EXPECT_THAT(run.out, HasSubstr(src + ":3:7: 正解に「/」は使えません"));
  EXPECT_THAT(run.out, HasSubstr(src + ":4:6: 問題文の「😀」(U+1F600)"));
  EXPECT_THAT(run.out, HasSubstr(src + ":5:1: タブで区切った 6 項目"));
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr("bad.tsv:6:")));  // a "/" in the last wrong answer is kept
  EXPECT_EQ(ReadAll(dat), "old contents");
  EXPECT_EQ(Tool("encode " + (dir / "missing.tsv").string() + " -o " + dat).status, 1);
}

TEST_F(ToolTest, CheckListsEveryProblemOfAFile) {
  const auto record = [](int category, const std::string& q, const std::string& c) {
    return std::to_string(category) + "," + ScrambleQuizText(q) + "<>" + ScrambleQuizText(c) + "\r\n";
  };
  std::string file = record(0, "普通の問題", "A/B/C/D");                       // line 1
  file += record(-1, "負の分類", "A/B/C/D");                                    // line 2
  file += record(9, "大きな分類", "A/B/C/D");                                   // line 3
  file += record(1, "区切りが足りない", "A/B/C");                               // line 4
  file += "2," + ScrambleQuizText("区切りなし") + "\r\n";                      // line 5
  file += "3," + ScrambleQuizText("問") + "<>" + "ZZZZ" + "\r\n";               // line 6
  file += record(4, std::string(150, 'x'), "A/A/C/D");                         // line 7
  char undefined[8];  // code 7000: 70 is no lead byte
  std::snprintf(undefined, sizeof undefined, "%04X", 0x7000u ^ kQuizKey);
  file += "5," + ScrambleQuizText("問") + "<>" + ScrambleQuizText("A/B/C/") + undefined + "\r\n";  // line 8
  const std::string dat = Write("quizdata.dat", file);
  const ToolRun run = Tool("check " + dat);
  EXPECT_EQ(run.status, 1);
  for (const char* want :
       {":2: エラー: 分類 -1 は負の数", ":3: 警告: 分類 9 は 0～5 の外", ":4: エラー: 選択肢に区切りの「/」が 2 個",
        ":5: エラー: 問題文と選択肢を分ける「<>」がありません", ":6: エラー: 選択肢の 1 文字目 「Z」",
        ":7: 警告: 問題文が 2 行に収まらず", ":7: 警告: 同じ選択肢「A」", ":8: 警告: 選択肢の 7 文字目の文字コード 7000",
        ": エラー: 問題が 8 問しかありません"}) {
    EXPECT_THAT(run.out, HasSubstr(dat + std::string(want))) << run.out;
  }
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr(dat + ":1:")));
}

TEST_F(ToolTest, WarningsAloneDoNotFailACheck) {
  std::string file;
  for (int i = 0; i < 10; ++i) file += "6," + ScrambleQuizText("問") + "<>" + ScrambleQuizText("A/B/C/D") + "\r\n";
  const ToolRun run = Tool("check " + Write("quizdata.dat", file));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("エラー 0 件、警告 10 件"));
}

}  // namespace
