// The Debian package that cpack made: its control fields, its files, and the game unpacked from
// it, started under Xvfb.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Commands.h"
#include "XSession.h"
#include "YontakuVersion.h"

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Only trailing newlines and spaces are stripped, because command output ends with a line break;
// "1.0\n " becomes "1.0". Leading blanks, tabs and carriage returns stay.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

class DebPackage : public ::testing::Test {
 protected:
  // Exactly one .deb must sit in DEB_DIR. With none or several, the fatal assertion stops the test
  // body before `deb` is read, so every test below always checks one known file.
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(DEB_DIR)) {
      if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    }
    ASSERT_EQ(debs.size(), 1u) << "one package in " << DEB_DIR;
    deb = debs[0];
  }
  // Asks dpkg-deb for one control field and trims its newline. The package path is shell-quoted
  // because RunCommand takes a shell command line. The field name is passed unquoted, so only
  // plain field names belong here.
  std::string Field(const std::string& name) const {
    return Trimmed(RunCommand("dpkg-deb -f " + ShellQuote(deb.string()) + " " + name).output);
  }
  // All .deb paths found by SetUp. Once SetUp passes it holds one path, which is copied into
  // `deb`.
  std::vector<fs::path> debs;
  fs::path deb;
};

// The version comes from the package itself and the architecture from the machine running the
// test. The file name, the Architecture field and the built game's --version output must all agree
// with those two values.
TEST_F(DebPackage, ItsFieldsNameTheGameItsLibrariesAndAJapaneseFont) {
  const std::string version = Field("Version");
  const std::string arch = Trimmed(RunCommand("dpkg --print-architecture").output);
  EXPECT_EQ(deb.filename().string(), "yontaku_" + version + "_" + arch + ".deb");
  EXPECT_EQ(Field("Package"), "yontaku");
  EXPECT_EQ(Trimmed(RunCommand(ShellQuote(GAME_PATH) + " --version").output), "yontaku " + version);
  EXPECT_EQ(Field("Architecture"), arch);
  EXPECT_EQ(Field("Section"), "games");
  // MatchesRegex must match the whole field: a name, a space, then an address in angle brackets
  // that contains '@'.
  EXPECT_THAT(Field("Maintainer"), ::testing::MatchesRegex(".+ <.+@.+>"));
  const std::string depends = Field("Depends");
  // Each entry only has to appear as a substring. Ending a library entry with "(>=" demands a
  // versioned dependency, not just the package name.
  for (const char* needed : {"fonts-morisawa-bizud-gothic | fonts-ipafont-gothic | fonts-noto-cjk",
                             "libsdl2-2.0-0 (>=", "libsdl2-ttf-2.0-0 (>=", "libsdl2-mixer-2.0-0 (>=", "libfontconfig1 (>=",
                             "libc6 (>="}) {
    EXPECT_THAT(depends, HasSubstr(needed));
  }
  const std::string description = Field("Description");
  EXPECT_THAT(description, HasSubstr("four-choice quiz"));
  // Debian's descriptions are English; the Japanese text lives in the AppStream metadata.
  EXPECT_TRUE(std::all_of(description.begin(), description.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      << description;
}

TEST_F(DebPackage, ItHoldsTheGameItsQuestionsAndWhatTheDesktopAndManNeed) {
  const std::string files = RunCommand("dpkg-deb -c " + ShellQuote(deb.string())).output;
  for (const char* file : {"./usr/games/yontaku", "./usr/games/yontaku-quizdata",
                           "./usr/share/yontaku/quizdata.dat", "./usr/share/yontaku/sounds/answer.wav",
                           "./usr/share/yontaku/sounds/flourish.wav",
                           "./usr/share/applications/io.github.yontaku.Yontaku.desktop",
                           "./usr/share/metainfo/io.github.yontaku.Yontaku.metainfo.xml",
                           "./usr/share/icons/hicolor/48x48/apps/yontaku.png",
                           "./usr/share/icons/hicolor/64x64/apps/yontaku.png",
                           "./usr/share/icons/hicolor/128x128/apps/yontaku.png",
                           "./usr/share/icons/hicolor/256x256/apps/yontaku.png",
                           "./usr/share/icons/hicolor/scalable/apps/yontaku.svg",
                           "./usr/share/man/man6/yontaku.6.gz", "./usr/share/man/ja/man6/yontaku.6.gz",
                           "./usr/share/man/man1/yontaku-quizdata.1.gz",
                           "./usr/share/man/ja/man1/yontaku-quizdata.1.gz",
                           "./usr/share/doc/yontaku/copyright", "./usr/share/doc/yontaku/changelog.gz",
                           "./usr/share/doc/yontaku/README.md.gz", "./usr/share/doc/yontaku/question-file.md.gz",
                           "./usr/share/doc/yontaku/questions.md.gz", "./usr/share/doc/yontaku/title.png"}) {
    // Each line of `dpkg-deb -c` ends with the path. Matching " " + path + "\n" pins the whole
    // path as the line's last field, so "./usr/games/yontaku" does not match the line for
    // "./usr/games/yontaku-quizdata".
    EXPECT_THAT(files, HasSubstr(std::string(" ") + file + "\n"));
  }
}

TEST_F(DebPackage, TheUnpackedGameStartsAndPlaysItsBundledQuestions) {
  XServer x;
  // The process id keeps concurrent runs from sharing one folder.
  const fs::path dir = fs::temp_directory_path() / ("yontaku-deb-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // fs::permissions replaces the mode by default, so only the owner can reach the unpacked tree.
  fs::permissions(dir, fs::perms::owner_all);
  // -x only extracts the files, without installing anything. The "root" subfolder then holds
  // usr/... just as the package lays it out.
  const auto unpacked = RunCommand("dpkg-deb -x " + ShellQuote(deb.string()) + " " + ShellQuote((dir / "root").string()));
  ASSERT_EQ(unpacked.status, 0) << unpacked.output;
  // The unpacked binary runs here, not GAME_PATH, so this test exercises what the package actually
  // holds.
  GameProcess game(x, Launch{(dir / "root/usr/games/yontaku").string(), {}, {}, dir.string()}, dir.string());
  Window found = 0;
  // Polls for up to 10 s for a viewable window with the base caption. The last viewable match is
  // kept, and `found` stays 0 if none appears.
  WaitFor([&] {
    for (Window w : FindWindows(x.display(), "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane")) {
      if (Viewable(x.display(), w)) found = w;
    }
    return found != 0;
  }, 10s);
  // On a timeout, the game's stderr explains why no window appeared.
  ASSERT_NE(found, 0u) << game.Stderr();
  // The caption's count must equal the number of lines in BUNDLED_TSV. So the packaged question
  // file must hold exactly the bundled records, and the game must have read them from the unpacked
  // tree.
  EXPECT_EQ(Title(x.display(), found), "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane （収録問題数：" +
                                           std::to_string(LinesOf(BUNDLED_TSV)) + "）");
  // The game must exit with status 0 within 5 s after being asked to close its window.
  RequestClose(x.display(), found);
  EXPECT_EQ(game.WaitExit(5s), 0);
  // The error_code overload keeps a failed cleanup from throwing at the end of the test.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

}  // namespace
