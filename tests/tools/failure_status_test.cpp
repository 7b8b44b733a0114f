// What the tool says and the status it ends with when it cannot do what was asked: a failed
// write (standard output or a file), a mistake in the command line, an output that is a link, a
// folder that is missing or cannot be written, and names as long as the system allows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "RunTool.h"
#include "TempFolder.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

struct FailureCase {
  const char* name;
  // The shell command, with TOOL, DIR and SRC (ten good questions in DIR/q.tsv) filled in.
  std::string command;
  int status;
  const char* says;  // words of stdout and stderr together; nullptr for none wanted
  std::function<void(const fs::path& dir)> after = nullptr;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::string Questions(int count) {
  std::string table;
  for (int i = 0; i < count; ++i) table += std::to_string(i % 6) + "\t問" + std::to_string(i) + "\tA\tB\tC\tD\n";
  return table;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The files of a folder other than the table, as "name" or "name -> target" for a link.
std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name == "q.tsv") continue;
    names.push_back(e.is_symlink() ? name + " -> " + fs::read_symlink(e.path()).string() : name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FailureStatusTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override { temp.Write("q.tsv", Questions(10)); }
  TempFolder temp;
  fs::path dir = temp.path();
};

TEST_P(FailureStatusTest, EndsWithItsStatusAndSaysWhy) {
  const FailureCase& c = GetParam();
  std::string command = Replace(c.command, "TOOL", TOOL_PATH);
  command = Replace(command, "SRC", (dir / "q.tsv").string());
  command = Replace(command, "DIR", dir.string());
  const ToolRun run = RunTool("sh -c", "'" + command + "'");
  EXPECT_EQ(run.status, c.status) << command << "\n" << run.out;
  if (c.says) {
    EXPECT_THAT(run.out, HasSubstr(c.says)) << command;
  }
  if (c.after) c.after(dir);
}

const std::string kLong(255, 'n');  // the longest name a folder entry may have

INSTANTIATE_TEST_SUITE_P(
    Cases, FailureStatusTest,
    ::testing::Values(
        // Writes that fail.
        FailureCase{"DecodeToFull", "TOOL encode SRC -o DIR/q.dat && TOOL decode DIR/q.dat >/dev/full", 1,
                    "yontaku-quizdata: 標準出力に書き込めません（No space left on device）"},
        FailureCase{"CheckToFull", "TOOL encode SRC -o DIR/q.dat && TOOL check DIR/q.dat >/dev/full", 1,
                    "標準出力に書き込めません"},
        FailureCase{"HelpToFull", "TOOL --help >/dev/full", 1, "標準出力に書き込めません"},
        FailureCase{"VersionToFull", "TOOL --version >/dev/full", 1, "標準出力に書き込めません"},
        FailureCase{"DecodeIntoAClosedPipe",
                    // Far more than a pipe holds, to a reader that never reads; SIGPIPE ignored.
                    "yes \"0\t問\tA\tB\tC\tD\" | head -n 30000 >DIR/big.tsv && TOOL encode DIR/big.tsv -o DIR/q.dat && "
                    "trap \"\" PIPE && { TOOL decode DIR/q.dat; echo $? >DIR/status; } | true; exit $(cat DIR/status)", 1,
                    "標準出力に書き込めません（Broken pipe）"},
        FailureCase{"DecodeIntoAFileSizeLimit",
                    "TOOL encode SRC -o DIR/q.dat && ulimit -f 0 && TOOL decode DIR/q.dat >DIR/out.tsv", 1,
                    "標準出力に書き込めません（File too large）"},
        FailureCase{"EncodeUnderAFileSizeLimit",
                    "echo old >DIR/q.dat && ulimit -f 0 && TOOL encode SRC -o DIR/q.dat", 1,
                    "q.dat: 書き込めません（File too large）。元のファイルはそのままです。",
                    [](const fs::path& dir) {
                      EXPECT_EQ(ReadAll(dir / "q.dat"), "old\n");
                      EXPECT_EQ(Listing(dir), (std::vector<std::string>{"q.dat"}));
                    }},
        // The system's own reason, where the tool could only guess.
        FailureCase{"AUserFolderThatCannotBeMade",
                    "touch DIR/file && XDG_DATA_HOME=DIR/file/data TOOL encode SRC -o DIR/file/data/yontaku/q.dat", 1,
                    "/file/data/yontaku を作れません（Not a directory）。"},
        // The font holds a descriptor, so the converter finds none left. Descriptor 3 is closed
        // for the tool in case the test runner left one open.
        FailureCase{"NoFileDescriptorForTheConverter",
                    "TOOL encode SRC -o DIR/q.dat && exec 3>&- && ulimit -n 4 && TOOL check DIR/q.dat", 1,
                    "文字コード変換を始められません（Too many open files）。"},
        // Mistakes in the command line.
        FailureCase{"NoCommand", "TOOL", 2, "yontaku-quizdata: 操作を指定してください"},
        FailureCase{"UnknownCommand", "TOOL frob", 2, "yontaku-quizdata: 「frob」という操作はありません"},
        FailureCase{"UnknownOption", "TOOL decode --frob DIR/q.dat", 2, "yontaku-quizdata: 「--frob」というオプションはありません"},
        FailureCase{"AKeyBeforeTheCommand", "TOOL --key 5 check DIR/q.dat", 2, "--key は操作（encode、decode、check）の後に"},
        FailureCase{"AnOutputForCheck", "TOOL check DIR/q.dat -o x", 2, "-o は encode と decode のオプションです"},
        FailureCase{"ASpreadsheetTableBeforeTheCommand", "TOOL --excel decode DIR/q.dat", 2, "--excel は decode の後に"},
        FailureCase{"AFileNamedLikeAnOption", "TOOL check -file.dat", 2, "./-file.dat と書くか、-- の後に"},
        FailureCase{"AFileAfterTwoDashes", "TOOL check -- -file.dat", 1, "問題ファイル -file.dat がありません"},
        FailureCase{"TwoFiles", "TOOL check a b", 2, "yontaku-quizdata: 余分な引数「b」があります"},
        FailureCase{"NoFile", "TOOL decode", 2, "decode には問題ファイルを指定してください"},
        FailureCase{"NoOutput", "TOOL encode SRC", 2, "encode には -o で書き出す問題ファイルを指定してください"},
        FailureCase{"OutputWithoutAValue", "TOOL encode SRC -o", 2, "--output には値を指定してください"},
        FailureCase{"ABadKey", "TOOL decode DIR/q.dat --key 0x10000", 2, "--key は 16 ビットの値で"},
        FailureCase{"Version", "TOOL --version", 0, "yontaku-quizdata 0."},
        FailureCase{"HelpGivesTheStatuses", "TOOL encode --help", 0, "2  使い方の誤り"},
        // Links: written through to their target, the link kept.
        FailureCase{"ALinkToAFile", "echo old >DIR/real.dat && ln -s real.dat DIR/link.dat && TOOL encode SRC -o DIR/link.dat",
                    0, nullptr,
                    [](const fs::path& dir) {
                      EXPECT_EQ(Listing(dir), (std::vector<std::string>{"link.dat -> real.dat", "real.dat"}));
                      EXPECT_NE(ReadAll(dir / "real.dat"), "old\n");
                    }},
        FailureCase{"ALinkToALinkToNothingYet",
                    "ln -s link2.dat DIR/link.dat && ln -s real.dat DIR/link2.dat && TOOL encode SRC -o DIR/link.dat", 0,
                    nullptr,
                    [](const fs::path& dir) {
                      EXPECT_EQ(Listing(dir), (std::vector<std::string>{"link.dat -> link2.dat", "link2.dat -> real.dat",
                                                                        "real.dat"}));
                    }},
        FailureCase{"ALoopOfLinks", "ln -s a DIR/b && ln -s b DIR/a && TOOL encode SRC -o DIR/a", 1, "シンボリックリンクが循環しています"},
        // Folders.
        FailureCase{"AMissingFolder", "TOOL encode SRC -o DIR/none/q.dat", 1, "/none がありません。先に作ってください。"},
        FailureCase{"AFileAsTheFolder", "touch DIR/file && TOOL encode SRC -o DIR/file/q.dat", 1, "file はフォルダーではありません"},
        FailureCase{"AReadOnlyFolder",
                    "mkdir DIR/ro && chmod 555 DIR/ro && chmod 755 DIR && chmod 644 SRC && "
                    "if [ $(id -u) = 0 ]; then AS=\"setpriv --reuid=65534 --regid=65534 --clear-groups\"; fi; "
                    "$AS TOOL encode SRC -o DIR/ro/q.dat",
                    1, "ro に書き込む権限がありません"},
        FailureCase{"TheUsersQuestionFolderIsMade",
                    "HOME=DIR/home XDG_DATA_HOME= TOOL encode SRC -o DIR/home/.local/share/yontaku/quizdata.dat", 0,
                    "home/.local/share/yontaku を作りました",
                    [](const fs::path& dir) { EXPECT_TRUE(fs::is_regular_file(dir / "home/.local/share/yontaku/quizdata.dat")); }},
        FailureCase{"AnotherMissingFolderIsNotMade",
                    "HOME=DIR/home XDG_DATA_HOME= TOOL encode SRC -o DIR/home/.local/share/other/quizdata.dat", 1,
                    "がありません",
                    [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "home")); }},
        // Names as long as the system allows, and one longer.
        FailureCase{"TheLongestName", "TOOL encode SRC -o DIR/" + kLong, 0, nullptr,
                    [](const fs::path& dir) { EXPECT_EQ(Listing(dir), std::vector<std::string>{kLong}); }},
        FailureCase{"ANameTooLong", "TOOL encode SRC -o DIR/" + kLong + "n", 1, "File name too long"},
        FailureCase{"ALongPath",
                    "P=DIR; for i in $(seq 15); do P=$P/" + kLong + "; done; mkdir -p $P && TOOL encode SRC -o $P/q",
                    0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
