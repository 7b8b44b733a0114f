// The files that the tool writes: their mode, the refusal to write over the source, and no
// temporary file left behind by an interrupted run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunTool.h"
#include "TempFolder.h"
#include "system/OutputFile.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

ToolRun Tool(const std::string& args) { return RunTool(TOOL_PATH, args); }

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

class OutputFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempFolder temp;
  fs::path dir = temp.path();
  std::string source = temp.Write("q.tsv", "1\t空はなぜ青い？\tレイリー散乱\t反射\t屈折\t吸収\n");
};

TEST_F(OutputFileTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  const fs::path kept = dir / "kept.dat";
  std::ofstream(kept) << "old";
  chmod(kept.c_str(), 0600);
  ASSERT_EQ(Tool("encode " + source + " -o " + kept.string()).status, 0);
  EXPECT_NE(ReadAll(kept), "old");
  EXPECT_EQ(ModeOf(kept), 0600u);

  const mode_t before = umask(027);
  const ToolRun fresh = Tool("encode " + source + " -o " + (dir / "new.dat").string());
  umask(before);
  ASSERT_EQ(fresh.status, 0) << fresh.out;
  EXPECT_EQ(ModeOf(dir / "new.dat"), 0640u);
}

TEST_F(OutputFileTest, TheSourceIsNeverTheOutputHoweverItIsNamed) {
  const std::string text = ReadAll(source);
  fs::create_hard_link(source, dir / "link.tsv");
  for (const std::string& output : {source, (dir / "." / "q.tsv").string(), (dir / "link.tsv").string()}) {
    const ToolRun run = Tool("encode " + source + " -o " + output);
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_THAT(run.out, HasSubstr("と同じファイルです")) << output;
    EXPECT_EQ(ReadAll(source), text);
  }
}

TEST_F(OutputFileTest, AnOutputThatIsADirectoryIsRefused) {
  fs::create_directory(dir / "out.dat");
  const ToolRun run = Tool("encode " + source + " -o " + (dir / "out.dat").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("out.dat はフォルダーです。書き出せません"));
}

TEST_F(OutputFileTest, AnInterruptedWriteLeavesNoTemporaryFile) {
  // SIGKILL too: the new file has no name until it is complete.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    const std::string target = (dir / "quizdata.dat").string();
    std::ofstream(target) << "old";
    const fs::path said = dir.string() + ".said";  // beside the folder, to keep it as it was
    const pid_t child = fork();
    if (child == 0) {
      if (!std::freopen(said.c_str(), "w", stderr)) _exit(2);
      ReplaceFile(target, "new contents", [sig] { raise(sig); });
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(Names(), (std::vector<std::string>{"q.tsv", "quizdata.dat"})) << sig;
    EXPECT_EQ(ReadAll(target), "old");
    if (sig != SIGKILL) {
      EXPECT_EQ(ReadAll(said),
                "yontaku-quizdata: 書き出しを中断しました。" + target + " は変わっていません。\n")
          << sig;
    }
    fs::remove(said);
  }
}

TEST_F(OutputFileTest, TablesWithAnyLineEndAndTrailingBlankLinesEncodeAlike) {
  const std::string rows = "1\t空\tA\tB\tC\tD\n2\t海\tE\tF\tG\tH\n";
  std::ofstream(dir / "lf.tsv") << rows;
  std::ofstream(dir / "cr.tsv") << "1\t空\tA\tB\tC\tD\r2\t海\tE\tF\tG\tH\r\r\n \n";
  std::ofstream(dir / "crlf.tsv") << "1\t空\tA\tB\tC\tD\r\n2\t海\tE\tF\tG\tH\r\n\r\n";
  ASSERT_EQ(Tool("encode " + (dir / "lf.tsv").string() + " -o " + (dir / "lf.dat").string()).status, 0);
  for (const char* name : {"cr", "crlf"}) {
    const ToolRun run = Tool("encode " + (dir / (std::string(name) + ".tsv")).string() + " -o " +
                             (dir / (std::string(name) + ".dat")).string());
    ASSERT_EQ(run.status, 0) << name << run.out;
    EXPECT_EQ(ReadAll(dir / (std::string(name) + ".dat")), ReadAll(dir / "lf.dat")) << name;
  }
  // A blank line between questions is still a fault, with its line.
  std::ofstream(dir / "gap.tsv") << "1\t空\tA\tB\tC\tD\r\r2\t海\tE\tF\tG\tH\n";
  EXPECT_THAT(Tool("encode " + (dir / "gap.tsv").string() + " -o " + (dir / "gap.dat").string()).out,
              HasSubstr("gap.tsv:2:1: 空の行です。"));
}

}  // namespace
