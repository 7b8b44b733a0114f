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
#include "text/Text.h"
#include "tools/quizdata/AwkwardWrap.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Tool runs the binary at TOOL_PATH with one argument string through RunTool. Tests read only the
// returned status and out, so the exit code and the printed text are all they check.
ToolRun Tool(const std::string& args) { return RunTool(TOOL_PATH, args); }

// Each test gets a fresh TempFolder. dir is copied from temp after temp is built, because members
// are set up in declaration order; swapping the two fields would read a folder not yet
// constructed.
class ToolTest : public ::testing::Test {
 protected:
  // Write returns the path it wrote, so a test can put the result straight into a command line.
  std::string Write(const std::string& name, const std::string& text) { return temp.Write(name, text); }
  TempFolder temp;
  fs::path dir = temp.path();
};

TEST_F(ToolTest, TheBundledSetRoundTripsExactly) {
  const std::string dat = (dir / "quizdata.dat").string();
  ASSERT_EQ(Tool(std::string("encode ") + BUNDLED_TSV + " -o " + dat).status, 0);
  const std::string bytes = ReadAll(dat);
  // The written file must use CR LF line ends. It must hold nothing beyond uppercase hex digits,
  // the "<>" and "," separators and line breaks.
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find_first_not_of("0123456789ABCDEF<>,\r\n"), std::string::npos);
  const ToolRun decoded = Tool("decode " + dat);
  EXPECT_EQ(decoded.status, 0);
  // Decoding without -o prints the table to standard output, and that output must equal the
  // bundled source byte for byte.
  EXPECT_EQ(decoded.out, ReadAll(BUNDLED_TSV));
  const ToolRun checked = Tool("check " + dat);
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_THAT(checked.out, HasSubstr("エラー 0 件、警告 0 件"));
}

TEST_F(ToolTest, AnotherKeyRoundTripsAndTheGamesKeyCannotReadIt) {
  const std::string src = Write("q.tsv", "1\t空はなぜ青い？\tレイリー散乱\t反射\t屈折\t吸収\n");
  const std::string dat = (dir / "q.dat").string();
  // 0x1234 and 4660 are the same number, so a decode with --key 4660 must read what was encoded
  // with 0x1234. A decode with no key uses the game's key and must not give the source back.
  ASSERT_EQ(Tool("encode " + src + " -o " + dat + " --key 0x1234").status, 0);
  EXPECT_EQ(Tool("decode " + dat + " --key 4660").out, ReadAll(src));
  EXPECT_NE(Tool("decode " + dat).out, ReadAll(src));
  // Status 2 is kept for usage errors, apart from 1 for bad input. The key 0x10000 is refused
  // here.
  EXPECT_EQ(Tool("encode " + src + " -o " + dat + " --key 0x10000").status, 2);  // a usage error
}

TEST_F(ToolTest, EncodeReportsEveryProblemWithLineAndColumnAndWritesNothing) {
  // Rows count from 1. Columns count characters from the line start, with each tab as one. In the
  // third row, "1", a tab, the two kanji and a tab take columns 1 to 5, "A" is 6 and the "/" is 7.
  // The first row shows that category 0 is accepted.
  const std::string src = Write("bad.tsv",
                                "0\t問題\tA\tB\tC\tD\n"
                                "7\t問題\tA\tB\tC\tD\n"
                                "1\t問題\tA/B\tC\tD\tE\n"
                                "2\t絵文字😀です\tA\tB\tC\tD\n"
                                "3\t問題\tA\tB\tC\n"
                                "4\t問題\tA\tB\tC\tD/E\n");
  // out.dat gets contents first, so the test can see that a failing encode leaves it untouched.
  const std::string dat = Write("out.dat", "old contents");
  const ToolRun run = Tool("encode " + src + " -o " + dat);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr(src + ":2:1: 分類は 0～5"));
  EXPECT_THAT(run.out, HasSubstr(src + ":3:7: 正解に「/」は使えません"));
  EXPECT_THAT(run.out, HasSubstr(src + ":4:6: 問題文の「😀」(U+1F600)"));
  EXPECT_THAT(run.out, HasSubstr(src + ":5:1: タブで区切った 6 項目"));
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr("bad.tsv:6:")));  // a "/" in the last wrong answer is kept
  EXPECT_EQ(ReadAll(dat), "old contents");
  // A missing source file is an input error with status 1, not a usage error.
  EXPECT_EQ(Tool("encode " + (dir / "missing.tsv").string() + " -o " + dat).status, 1);
}

// Tables as editors save them: a byte-order mark, tabs turned into spaces, characters that only
// look like ones code page 932 holds, and too few questions for a match.
TEST_F(ToolTest, EncodeReadsTablesAsEditorsWriteThemAndSaysWhatToChange) {
  const std::string ten = [] {
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += "1\t問" + std::to_string(i) + "\tA\tB\tC\tD\n";
    return rows;
  }();
  struct Case {
    const char* name;
    std::string table;
    int status;
    const char* says;  // nullptr: nothing at all
  };
  // A case with nullptr demands empty output. The "five" case shows that a warning alone keeps
  // status 0. In the wave-dash row, "1", tab, "問", tab, "1" and "0" fill columns 1 to 6, so the
  // "〜" is reported at column 7.
  const Case cases[] = {
      {"bom", "\xEF\xBB\xBF" + ten, 0, nullptr},
      {"spaces", "1 問 A B C D\n", 1,
       ":1:1: タブで区切った 6 項目（分類、問題文、正解、誤答1、誤答2、誤答3）が必要ですが、1 項目あります。項目の間が空白になっているようです。項目はタブで区切ってください。"},
      {"wave-dash", "1\t問\t10〜20\tB\tC\tD\n", 1,
       ":1:7: 正解の「〜」(U+301C) はシフトJIS（CP932）で書けない文字です。代わりに「～」を使ってください。"},
      {"minus", "1\t問\t−5\tB\tC\tD\n", 1, "代わりに「－」を使ってください。"},
      {"emoji", "1\t問\t😀\tB\tC\tD\n", 1, "(U+1F600) はシフトJIS（CP932）で書けない文字です。\n"},
      {"five",
       "1\t問\tA\tB\tC\tD\n1\t問2\tA\tB\tC\tD\n1\t問3\tA\tB\tC\tD\n1\t問4\tA\tB\tC\tD\n1\t問5\tA\tB\tC\tD\n", 0,
       "five.tsv: 警告: 問題が 5 問しかありません。1 回の対戦には 10 問以上が必要です。"},
  };
  for (const Case& c : cases) {
    const std::string src = Write(std::string(c.name) + ".tsv", c.table);
    const std::string dat = (dir / (std::string(c.name) + ".dat")).string();
    const ToolRun run = Tool("encode " + src + " -o " + dat);
    // All cases run in one test, so the case name and the output are streamed to say which case
    // failed.
    EXPECT_EQ(run.status, c.status) << c.name << run.out;
    if (c.says) {
      EXPECT_THAT(run.out, HasSubstr(c.says)) << c.name;
    } else {
      EXPECT_EQ(run.out, "") << c.name;
    }
  }
  // The mark changes nothing in what is written.
  ASSERT_EQ(Tool("encode " + Write("plain.tsv", ten) + " -o " + (dir / "plain.dat").string()).status, 0);
  // bom.dat was written by the loop above, so this comparison depends on the "bom" case having
  // encoded.
  EXPECT_EQ(ReadAll(dir / "bom.dat"), ReadAll(dir / "plain.dat"));
}

TEST_F(ToolTest, CheckListsEveryProblemOfAFile) {
  // record builds a question-file line by hand: category, comma, scrambled question, "<>",
  // scrambled choices and CR LF. This lets check be fed lines that encode would refuse to write.
  const auto record = [](int category, const std::string& q, const std::string& c) {
    return std::to_string(category) + "," + ScrambleQuizText(q) + "<>" + ScrambleQuizText(c) + "\r\n";
  };
  std::string file = record(0, "普通の問題", "A/B/C/D");           // line 1
  file += record(-1, "負の分類", "A/B/C/D");                       // line 2
  file += record(9, "大きな分類", "A/B/C/D");                      // line 3
  file += record(1, "区切りが足りない", "A/B/C");                  // line 4
  file += "2," + ScrambleQuizText("区切りなし") + "\r\n";          // line 5
  file += "3," + ScrambleQuizText("問") + "<>" + "ZZZZ" + "\r\n";  // line 6
  file += record(4, std::string(150, 'x'), "A/A/C/D");             // line 7
  char undefined[8];                                               // code 7000: 70 is no lead byte
  // The code is XORed with kQuizKey so that check reads code 7000 there. It comes after "A/B/C/",
  // which is six characters, hence the seventh character in the expected message.
  std::snprintf(undefined, sizeof undefined, "%04X", 0x7000u ^ kQuizKey);
  file += "5," + ScrambleQuizText("問") + "<>" + ScrambleQuizText("A/B/C/") + undefined + "\r\n";  // line 8
  const std::string dat = Write("quizdata.dat", file);
  const ToolRun run = Tool("check " + dat);
  EXPECT_EQ(run.status, 1);
  for (const char* want :
       {":2: エラー: 分類 -1 は負の数", ":3: 警告: 分類 9 は 0～5 の外",
        ":4: エラー: 選択肢に区切りの「/」が 2 個", ":5: エラー: 問題文と選択肢を分ける「<>」がありません",
        ":6: エラー: 選択肢の 1 文字目 「Z」", ":7: 警告: 問題文が 2 行に収まらず", ":7: 警告: 同じ選択肢「A」",
        ":8: 警告: 選択肢の 7 文字目の文字コード 7000", ": エラー: 問題が 8 問しかありません"}) {
    EXPECT_THAT(run.out, HasSubstr(dat + std::string(want))) << run.out;
  }
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr(dat + ":1:")));
}

TEST_F(ToolTest, WarningsAloneDoNotFailACheck) {
  std::string file;
  // Category 6 draws one warning per row, ten in all, yet status stays 0 because no error is
  // reported.
  for (int i = 0; i < 10; ++i)
    file += "6," + ScrambleQuizText("問") + "<>" + ScrambleQuizText("A/B/C/D") + "\r\n";
  const ToolRun run = Tool("check " + Write("quizdata.dat", file));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("エラー 0 件、警告 10 件"));
}

TEST(AwkwardWrapTest, NamesWhatStartsTheLineOrTheWordItSplits) {
  struct Case {
    const char* text;  // "|" marks where the line wraps
    const char* says;  // nothing when the wrap reads well
  };
  const Case cases[] = {
      {"何年|？", "折り返した行が「？」で始まります"},
      {"「答え|」とは", "折り返した行が「」」で始まります"},
      {"次の|。", "折り返した行が「。」で始まります"},
      {"リレ|ー", "折り返した行が「ー」で始まります"},
      {"それは|…", "折り返した行が「…」で始まります"},
      {"立|った人", "小さい仮名「っ」で始まります"},
      {"メジ|ャー", "小さい仮名「ャ」で始まります"},
      {"金メダリ|ストは", "カタカナの語「メダリスト」を分けます"},
      {"ユニホー|ムを", "カタカナの語「ユニホーム」を分けます"},
      {"ｶﾀ|ｶﾅ", "カタカナの語「ｶﾀｶﾅ」を分けます"},
      {"ジョン・|スミス", nullptr},
      {"登録さ|れた", nullptr},
      {"メダル|は", nullptr},
      {"は|「答え」", nullptr},
      {"2024|年", nullptr},
  };
  for (const Case& c : cases) {
    // With the bar erased, the wrap position is the number of decoded characters before it, not
    // bytes. "金メダリ|ストは" gives 4.
    std::string marked = c.text;
    const size_t bar = marked.find('|');
    const std::u32string text = Utf8ToChars(marked.erase(bar, 1));
    const size_t at = Utf8ToChars(std::string(c.text).substr(0, bar)).size();
    const auto why = AwkwardWrap(text, at);
    if (c.says) {
      ASSERT_TRUE(why) << c.text;
      EXPECT_THAT(*why, HasSubstr(c.says)) << c.text;
    } else {
      EXPECT_FALSE(why) << c.text << ": " << *why;
    }
  }
  // "東京オリンピック金メダリ" is 12 characters, so "｜" goes after "リ". The lead is cut to eight characters
  // behind "…", and the remaining eight characters follow the mark.
  EXPECT_EQ(WrapPlace(Utf8ToChars("東京オリンピック金メダリストとなった選手"), 12),
            "「…ンピック金メダリ｜ストとなった選手」");
}

// Texts that wrap badly wherever the face makes the line end, and one kept whole by a break mark.
TEST_F(ToolTest, CheckWarnsAboutAwkwardWrapsWithTheLineAndThePlace) {
  // Every record has category 0 and four valid choices, so any warning comes from how the question
  // wraps.
  const auto record = [](const std::string& q) {
    return "0," + ScrambleQuizText(q) + "<>" + ScrambleQuizText("A/B/C/D") + "\r\n";
  };
  const auto times = [](const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
  };
  std::string file = record(times("あ", 20));              // line 1: one line
  file += record(times("カ", 40));                         // line 2: a katakana run split
  file += record(times("？", 40));                         // line 3: a line starting with ？
  file += record(times("ッ", 40));                         // line 4: a small kana
  file += record(times("あ", 20) + "`" + times("？", 5));  // line 5: the author's own break
  file += record(times("あ", 40));                         // line 6: an ordinary wrap
  // Four short rows bring the total to ten questions, so no count warning appears and the summary
  // counts exactly three.
  for (int i = 0; i < 4; ++i) file += record("普通の問題");
  const std::string dat = Write("quizdata.dat", file);
  const ToolRun run = Tool("check " + dat);
  // Wrap findings are only warnings, so check still exits 0.
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* want : {":2: 警告: 折り返しがカタカナの語「カカカ",
                           ":3: 警告: 折り返した行が「？」で始まります: 「…？？？？？？？？｜？",
                           ":4: 警告: 折り返した行が小さい仮名「ッ」", "エラー 0 件、警告 3 件"}) {
    EXPECT_THAT(run.out, HasSubstr(want)) << run.out;
  }
}

}  // namespace
