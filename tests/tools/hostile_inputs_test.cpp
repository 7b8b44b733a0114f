// Broken and hostile inputs, given to the game's loader and to every command of the tool: each
// fails at once with a short report that names the file and what is wrong, and shows nothing
// from the file raw. Inputs that once failed are kept as files in tests/quiz/fixtures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "RunTool.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "quiz/QuestionFile.h"
#include "quiz/QuizFileReader.h"
#include "state/GameState.h"
#include "text/GameError.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

ToolRun Tool(const std::string& args) { return RunTool(TOOL_PATH, args); }

// What one command must give: its exit status (-2 for any clean exit) and words of its report.
struct Expect {
  int status = 1;
  const char* says = nullptr;
};

struct HostileCase {
  const char* name;
  std::function<std::string(const fs::path& dir)> make;  // returns the input's path
  Expect game, encode, decode, check;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

std::string WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string Fixture(const char* name) { return (fs::path(FIXTURES_DIR) / name).string(); }

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

constexpr size_t kReportBound = 20000;  // bytes: a hundred lines of problems and a summary

// Any byte below 0x20 other than the line end and the tab (which the decoded table holds): a
// raw escape or line break from the file.
bool HasRawControl(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') return true;
  }
  return false;
}

class HostileInputTest : public ::testing::TestWithParam<HostileCase> {
 protected:
  void SetUp() override { input = GetParam().make(dir); }

  void ExpectReport(const char* command, const Expect& want, int status, const std::string& out) {
    SCOPED_TRACE(command);
    if (want.status == -2) {
      EXPECT_TRUE(status == 0 || status == 1) << status;
    } else {
      EXPECT_EQ(status, want.status) << out.substr(0, 2000);
    }
    if (want.says) {
      EXPECT_THAT(out, HasSubstr(want.says)) << out.substr(0, 2000);
    }
    EXPECT_LE(out.size(), kReportBound);
    EXPECT_FALSE(HasRawControl(out)) << out.substr(0, 2000);
  }

  TempFolder temp;
  fs::path dir = temp.path();
  std::string input;
};

TEST_P(HostileInputTest, TheGamesLoaderStopsWithAShortMessage) {
  GameState g;
  ScriptedPlatform io;
  std::string message = "(loaded)";
  try {
    LoadQuizData(g, io, input);
  } catch (const GameError& e) {
    message = e.what();
  }
  ExpectReport("game", GetParam().game, message == "(loaded)" ? 0 : 1, message);
  EXPECT_LE(message.size(), 1000u);  // it fits the error window
}

TEST_P(HostileInputTest, EncodeReportsAndWritesNothing) {
  const fs::path out = dir / "out.dat";
  const ToolRun run = Tool("encode '" + input + "' -o " + out.string());
  ExpectReport("encode", GetParam().encode, run.status, run.out);
  if (run.status != 0) {
    EXPECT_FALSE(fs::exists(out));
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << "temporary file left";
  }
}

TEST_P(HostileInputTest, DecodeReports) {
  const ToolRun run = Tool("decode '" + input + "'");
  ExpectReport("decode", GetParam().decode, run.status, run.out);
}

TEST_P(HostileInputTest, CheckReports) {
  const ToolRun run = Tool("check '" + input + "'");
  ExpectReport("check", GetParam().check, run.status, run.out);
}

const Expect kAnyClean{-2, nullptr};
const Expect kFails{1, nullptr};

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileInputTest,
    ::testing::Values(
        HostileCase{"Directory",
                    [](const fs::path& d) {
                      fs::create_directory(d / "quizdata.dat");
                      return (d / "quizdata.dat").string();
                    },
                    {1, "quizdata.dat はフォルダーです"},
                    {1, "quizdata.dat はフォルダーです"},
                    {1, "quizdata.dat はフォルダーです"},
                    {1, "quizdata.dat はフォルダーです"}},
        HostileCase{"Fifo",
                    [](const fs::path& d) {
                      mkfifo((d / "quizdata.dat").c_str(), 0600);
                      return (d / "quizdata.dat").string();
                    },
                    {1, "は名前付きパイプ（FIFO）です"},
                    {1, "は名前付きパイプ（FIFO）です"},
                    {1, "は名前付きパイプ（FIFO）です"},
                    {1, "は名前付きパイプ（FIFO）です"}},
        HostileCase{"DevZeroLink",
                    [](const fs::path& d) {
                      fs::create_symlink("/dev/zero", d / "quizdata.dat");
                      return (d / "quizdata.dat").string();
                    },
                    {1, "は文字デバイスです"},
                    {1, "は文字デバイスです"},
                    {1, "は文字デバイスです"},
                    {1, "は文字デバイスです"}},
        HostileCase{"Oversized",
                    [](const fs::path& d) {
                      // Sparse: it takes no room on disk.
                      const std::string path = WriteFile(d / "quizdata.dat", "");
                      fs::resize_file(path, kMaxQuizFileBytes + 1);
                      return path;
                    },
                    {1, "は大きすぎます（2147581948 バイト"},
                    {1, "は大きすぎます"},
                    {1, "は大きすぎます"},
                    {1, "は大きすぎます"}},
        HostileCase{"OverlongUtf8",
                    [](const fs::path&) { return Fixture("overlong-utf8.tsv"); },
                    kFails,
                    {1, ":1:5: 正解のバイト C0 AF は正しい UTF-8 ではありません（必要以上に長い冗長な形です）"},
                    kFails,
                    kFails},
        HostileCase{"SurrogateUtf8",
                    [](const fs::path&) { return Fixture("overlong-utf8.tsv"); },
                    kFails,
                    {1, ":2:7: 誤答1のバイト ED A0 80 は正しい UTF-8 ではありません（サロゲート"},
                    kFails,
                    kFails},
        HostileCase{"BeyondUnicode",
                    [](const fs::path&) { return Fixture("overlong-utf8.tsv"); },
                    kFails,
                    {1, ":3:9: 誤答2のバイト F4 90 80 80 は正しい UTF-8 ではありません（U+10FFFF を超える"},
                    kFails,
                    kFails},
        HostileCase{"TruncatedUtf8",
                    [](const fs::path&) { return Fixture("overlong-utf8.tsv"); },
                    kFails,
                    {1, ":4:11: 誤答3のバイト E3 81 は正しい UTF-8 ではありません（文字の途中で切れて"},
                    kFails,
                    kFails},
        HostileCase{"OverlongLetter",
                    [](const fs::path&) { return Fixture("overlong-utf8.tsv"); },
                    kFails,
                    {1, ":5:3: 問題文のバイト E0 81 81 は正しい UTF-8 ではありません"},
                    kFails,
                    kFails},
        HostileCase{"EscapesInCategory",
                    [](const fs::path&) { return Fixture("escape-category.dat"); },
                    {1, ":2: ファイルが問題の途中で終わっています: 分類 「\\x1B]0;title\\x07」"},
                    {1, ":1:1: タブで区切った 6 項目"},
                    {1, ":1: 警告: 分類 「\\x1B]0;pwned\\x07\\x1B[2J」 は数値ではない"},
                    {1, ":1: 警告: 分類 「\\x1B]0;pwned\\x07\\x1B[2J」 は数値ではない"}},
        HostileCase{"LoneCrWithQuotes",
                    [](const fs::path&) { return Fixture("lone-cr-quotes.dat"); },
                    {1, ":5: 問題文と選択肢を分ける「<>」がありません"},
                    kFails,
                    {1, ":5: エラー: 問題文と選択肢を分ける「<>」がありません"},
                    {1, ":1: 警告: 分類 「3\\r」 は数値ではない"}},
        HostileCase{"ManyBadLines",
                    [](const fs::path& d) { return WriteFile(d / "quizdata.dat", Repeat("0,ZZ<>\n", 20000)); },
                    {1, ":1: 問題文の 1 文字目 「Z」 は16進数字ではありません"},
                    {1, "… ほか 19900 件"},
                    {1, "… ほか 19900 件"},
                    {1, "… ほか 19900 件"}},
        HostileCase{"ManyBlankLines",
                    [](const fs::path& d) {
                      return WriteFile(d / "q.tsv", "0\tQ\tA\tB\tC\tD\n" + Repeat("\n", 1000000));
                    },
                    {1, "「<>」がありません"},
                    {0, nullptr},
                    kAnyClean,
                    kAnyClean},
        HostileCase{"SlashesInAnAnswer",
                    [](const fs::path& d) {
                      return WriteFile(d / "q.tsv", "0\tQ\t" + std::string(1000000, '/') + "\tB\tC\tD\n");
                    },
                    kAnyClean,
                    {1, ":1:5: 正解に「/」は使えません"},
                    kAnyClean,
                    kAnyClean},
        HostileCase{"LongLineWithoutAComma",
                    [](const fs::path& d) { return WriteFile(d / "quizdata.dat", std::string(10000000, 'A')); },
                    {1, "分類 「AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA…」 の後に問題文がありません"},
                    {1, "6 項目"},
                    {1, "「AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA…」"},
                    kFails},
        HostileCase{"TrailingBlankLines",
                    [](const fs::path&) { return Fixture("trailing-blank-lines.tsv"); },
                    kFails,
                    {0, nullptr},
                    kAnyClean,
                    kFails}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
