// The game's command line: what starts the game, with which options, and what ends it at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "YontakuVersion.h"
#include "app/CommandLine.h"
#include "app/ModeSwitch.h"
#include "app/QuestionFilePlaces.h"
#include "helpers/M_Function.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

struct Outcome {
  CommandLine line;
  std::string out, err;
};

Outcome Read(std::vector<std::string> args, const char* envScale = nullptr) {
  args.insert(args.begin(), "yontaku");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  Outcome r;
  r.line = ReadCommandLine(static_cast<int>(argv.size()), argv.data(), envScale, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "folder.dat");
    std::ofstream(dir / "mine.dat") << "";
  }
  TempFolder temp;
  fs::path dir = temp.path();
};

// The one reading of YONTAKU_EXTRAS that the desktop's command line and the page's share.
TEST(ExtrasVariableTest, OneAndZeroAndEmptyAreReadAndAnythingElseIsRefused) {
  struct Case {
    const char* value;
    std::optional<bool> extras;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"", false}, Case{"0", false}, Case{"1", true},
                        Case{"yes", std::nullopt}, Case{"01", std::nullopt}, Case{" 1", std::nullopt}}) {
    std::ostringstream err;
    EXPECT_EQ(ExtrasFromEnvironment(c.value, err), c.extras) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(err.str().empty(), c.extras.has_value()) << err.str();
    if (!c.extras) {
      EXPECT_THAT(err.str(), HasSubstr("YONTAKU_EXTRAS"));
    }
  }
}

TEST_F(CommandLineTest, TheScaleComesFromTheOptionElseTheEnvironmentElseTheDesktop) {
  struct Case {
    std::vector<std::string> args;
    const char* env;
    int scale;
  } cases[] = {
      {{}, nullptr, 0},  // the desktop's scale, chosen once the display is open
      {{}, "", 0},
      {{"--scale", "2"}, nullptr, 2},
      {{"--scale=4"}, nullptr, 4},
      {{}, "3", 3},
      {{"--scale", "1"}, "3", 1},
      {{"--scale", "2"}, "junk", 2},  // the option wins, so a bad environment does not matter
  };
  for (const auto& c : cases) {
    const Outcome r = Read(c.args, c.env);
    ASSERT_FALSE(r.line.exitNow) << r.err;
    EXPECT_EQ(r.line.options.scale, c.scale)
        << (c.args.empty() ? "" : c.args.back()) << " env " << (c.env ? c.env : "-");
    EXPECT_EQ(r.line.options.file, "");
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CommandLineTest, AFileIsTakenWithItsFullPath) {
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  const Outcome relative = Read({"mine.dat", "--scale", "2"});
  fs::current_path(before);
  ASSERT_FALSE(relative.line.exitNow) << relative.err;
  EXPECT_EQ(relative.line.options.file, (dir / "mine.dat").string());
  EXPECT_EQ(relative.line.options.scale, 2);
  const Outcome dashed = Read({"--", (dir / "mine.dat").string()});
  EXPECT_EQ(dashed.line.options.file, (dir / "mine.dat").string());
}

TEST_F(CommandLineTest, APathThroughALinkIsTheFileTheSystemFindsThere) {
  // link -> real/sub, so link/.. is real, not the folder that holds the link.
  fs::create_directories(dir / "real" / "sub");
  fs::create_directory_symlink(dir / "real" / "sub", dir / "link");
  struct Case {
    const char* holder;  // the folder that has q.dat
    bool found;
  } cases[] = {{"real", true}, {".", false}};
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  for (const auto& c : cases) {
    std::ofstream(dir / c.holder / "q.dat") << "";
    const Outcome r = Read({"link/../q.dat"});
    EXPECT_EQ(!r.line.exitNow, c.found) << c.holder << ": " << r.err;
    if (c.found) {
      EXPECT_TRUE(fs::equivalent(r.line.options.file, dir / "real" / "q.dat")) << r.line.options.file;
    } else {
      EXPECT_THAT(r.err, HasSubstr("link/../q.dat がありません"));
    }
    fs::remove(dir / c.holder / "q.dat");
  }
  fs::current_path(before);
}

TEST_F(CommandLineTest, LinesThatStartNoGameSayWhyAndGiveTheirStatus) {
  struct Case {
    std::vector<std::string> args;
    const char* env;
    int status;
    std::string says;
  } cases[] = {
      {{"--bogus"}, nullptr, 2, "--bogus"},
      {{"-x"}, nullptr, 2, "-x"},
      {{"--scale"}, nullptr, 2, "--scale"},
      {{"--scale", "0"}, nullptr, 2, "1 から 4"},
      {{"--scale", "5"}, nullptr, 2, ": 5"},
      {{"--scale", "-1"}, nullptr, 2, "-1"},
      {{"--scale", "2.0"}, nullptr, 2, "2.0"},
      {{"--scale", " 2"}, nullptr, 2, "1 から 4"},
      {{"a.dat", "b.dat"}, nullptr, 2, "b.dat"},
      {{}, "9", 2, "YONTAKU_SCALE"},
      {{}, "two", 2, "two"},
      {{"missing.dat"}, nullptr, 1, "missing.dat がありません"},
      {{""}, nullptr, 2, "問題ファイルの名前が空です"},  // not the usual places
      {{"--", ""}, nullptr, 2, "問題ファイルの名前が空です"},
  };
  for (const auto& c : cases) {
    const Outcome r = Read(c.args, c.env);
    const std::string name = c.args.empty() ? std::string("env ") + c.env : c.args[0];
    ASSERT_TRUE(r.line.exitNow) << name;
    EXPECT_EQ(*r.line.exitNow, c.status) << name;
    EXPECT_THAT(r.err, HasSubstr(c.says)) << name;
    EXPECT_THAT(r.err, ::testing::StartsWith("yontaku: ")) << name;
    EXPECT_EQ(r.out, "") << name;
  }
  // A name with a terminal escape is shown, never sent to the terminal.
  const Outcome escape = Read({"bad\x1B[2J.dat"});
  EXPECT_THAT(escape.err, HasSubstr("bad\\x1B[2J.dat"));
  EXPECT_EQ(escape.err.find('\x1B'), std::string::npos);
  const Outcome folder = Read({(dir / "folder.dat").string()});
  ASSERT_TRUE(folder.line.exitNow);
  EXPECT_EQ(*folder.line.exitNow, 1);
  EXPECT_THAT(folder.err, HasSubstr("folder.dat はフォルダーです"));
  // A name the system cannot follow says why, rather than that the file is missing.
  fs::create_symlink(dir / "loop.dat", dir / "loop.dat");
  const Outcome loop = Read({(dir / "loop.dat").string()});
  ASSERT_TRUE(loop.line.exitNow);
  EXPECT_EQ(*loop.line.exitNow, 1);
  EXPECT_THAT(loop.err, HasSubstr("loop.dat を開けません（Too many levels of symbolic links）"));
}

TEST_F(CommandLineTest, HelpAndVersionPrintToStandardOutputAndEndWithZero) {
  const Outcome version = Read({"--version"});
  ASSERT_TRUE(version.line.exitNow);
  EXPECT_EQ(*version.line.exitNow, 0);
  EXPECT_EQ(version.out, "yontaku " YONTAKU_VERSION "\n");
  for (const char* help : {"--help", "-h"}) {
    const Outcome r = Read({help, "--scale", "9"});  // help wins over what else is wrong
    ASSERT_TRUE(r.line.exitNow) << help;
    EXPECT_EQ(*r.line.exitNow, 0);
    EXPECT_THAT(r.out, HasSubstr("--scale"));
    EXPECT_THAT(r.out, HasSubstr("YONTAKU_SCALE"));
    EXPECT_THAT(r.out, HasSubstr("FILE"));
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CommandLineTest, HelpNamesTheExtrasModeFirstAmongTheOptions) {
  const std::string help = Read({"--help"}).out;
  const size_t extras = help.find("--extras");
  ASSERT_NE(extras, std::string::npos) << help;
  for (const char* other : {"--scale", "--version", "--help"}) {
    const size_t at = help.find(other);
    ASSERT_NE(at, std::string::npos) << other << " in\n" << help;
    EXPECT_LT(extras, at) << other << " before --extras in\n" << help;
  }
}

TEST_F(CommandLineTest, HelpNamesThePlacesLookedInInTheirOrder) {
  const std::string help = Read({"--help"}).out;
  // Linux's names, the order QuestionFilePlaces() looks in.
  const std::string places[] = {
      "実行ファイル yontaku と同じフォルダー",
      "$XDG_DATA_HOME/yontaku（既定は ~/.local/share/yontaku）",
      "yontaku のフォルダーから見た ../share/yontaku/",
  };
  size_t at = 0;
  for (const std::string& place : places) {
    const size_t found = help.find(place, at);
    ASSERT_NE(found, std::string::npos) << place << " not after the place before it in\n" << help;
    at = found + place.size();
  }
  // The bundled place named is where the search really looks.
  const fs::path bundled = fs::path(AppPath()) / "../share/yontaku/quizdata.dat";
  EXPECT_EQ(QuestionFilePlaces().back().path, bundled.lexically_normal().string());
}

}  // namespace
