// The extras mode's files: settings.ini and records.tsv read back as written, bad lines and
// broken files told with their place, a broken records file set aside and never deleted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "app/CommandLine.h"
#include "app/ExtrasFiles.h"
#include "app/RecordsFile.h"
#include "app/SettingsFile.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SettingsFile, EverySwitchAndTheMuteFlagReadBackAsWritten) {
  for (size_t n = 0; n <= kExtraSwitches.size(); ++n) {
    Extras x;
    x.on = true;
    if (n < kExtraSwitches.size()) {
      x.*kExtraSwitches[n].flag = false;
    } else {
      x.muted = true;
    }
    std::ostringstream err;
    EXPECT_EQ(ParseSettings(SettingsText(x), "s.ini", Extras{.on = true}, err), x) << n;
    EXPECT_EQ(err.str(), "");
  }
}

TEST(SettingsFile, BadLinesAreToldWithTheirPlaceAndKeepTheDefault) {
  std::ostringstream err;
  const Extras x = ParseSettings(
      "\xEF\xBB\xBF# mine\nrecords = off\nreview=maybe\nno equals sign\ncolour=blue\n\n"
      "[section]\nmuted=1\n",
      "/c/settings.ini", Extras{.on = true}, err);
  EXPECT_FALSE(x.records);
  EXPECT_TRUE(x.review);
  EXPECT_TRUE(x.muted);
  EXPECT_THAT(err.str(), HasSubstr("/c/settings.ini:3: review の値は on か off で書いてください: 「maybe」"));
  EXPECT_THAT(err.str(), HasSubstr("/c/settings.ini:4: 「キー=値」の形ではありません"));
  EXPECT_THAT(err.str(), HasSubstr("/c/settings.ini:7: "));
  EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("colour")));  // unknown keys are ignored
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

FileRecord SomeRecord() {
  FileRecord r;
  r.file = "/home/u/quizdata.dat";
  r.matches = 12;
  r.wins = 3;
  r.best = 85;
  r.bestDate = "2026-12-01";
  r.rankTotal = 30;
  r.categories[0] = {20, 14};
  r.categories[5] = {7, 0};
  r.seen = {0, 1, 2, 3, 4, 7, 9, 10};
  return r;
}

TEST(RecordsFile, RecordsReadBackAsWrittenOneLinePerFigure) {
  Records records{{"0123456789abcdef", SomeRecord()}, {"fedcba9876543210", FileRecord{}}};
  const std::string text = RecordsText(records);
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\tbest\t85\t2026-12-01\n"));
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\taverage-rank\t30/12\n"));
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\tcorrect-rate\t0\t14/20\n"));
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\tseen\t0-4,7,9-10\n"));
  const ParsedRecords back = ParseRecords(text);
  EXPECT_EQ(back.fault, "");
  EXPECT_EQ(back.records, records);
}

TEST(RecordsFile, BrokenAndNewerTextsAreRefused) {
  struct Case {
    std::string text;
    std::string fault;
  };
  const std::string head = "yontaku-records\t1\n";
  for (const Case& c :
       {Case{"matches 3\n", "1 行目"}, Case{head + "0123456789abcdef\tmatches\tmany\n", "2 行目"},
        Case{head + "0123456789ABCDEF\tmatches\t1\n", "2 行目"},
        Case{head + "0123456789abcdef\tcorrect-rate\t0\t9/7\n", "2 行目"},
        Case{head + "0123456789abcdef\tseen\t5-2\n", "2 行目"},
        Case{head + "0123456789abcdef\tloved\tyes\n", "2 行目"},
        Case{"yontaku-records\t2\n0123456789abcdef\tmatches\t1\n", "新しい版（2）"}}) {
    const ParsedRecords parsed = ParseRecords(c.text);
    EXPECT_THAT(parsed.fault, HasSubstr(c.fault)) << c.text;
    EXPECT_TRUE(parsed.records.empty());
  }
  EXPECT_TRUE(ParseRecords("yontaku-records\t2\n").newer);
}

TEST(RecordsFile, AQuestionFileIsKnownByItsContent) {
  EXPECT_EQ(QuestionFileId(""), "cbf29ce484222325");
  EXPECT_EQ(QuestionFileId("a"), "af63dc4c8601ec8c");
  EXPECT_NE(QuestionFileId("0,41<>42\r\n"), QuestionFileId("0,41<>43\r\n"));
}

class ExtrasFilesTest : public ::testing::Test {
 protected:
  TempFolder dir;
  std::ostringstream err;
  std::string Settings() const { return dir.Place("config/yontaku/settings.ini"); }
  std::string Recs() const { return dir.Place("data/yontaku/records.tsv"); }
};

TEST_F(ExtrasFilesTest, WithNoFilesTheDefaultsAndNothingWritten) {
  ExtrasFiles files(Settings(), Recs(), err);
  const Extras x = files.ReadSettings();
  EXPECT_TRUE(x.on);
  EXPECT_TRUE(x.sounds && x.records && x.review && x.pointer && !x.muted);
  EXPECT_TRUE(files.ReadRecords().empty());
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(fs::exists(dir.path() / "config"));
  EXPECT_FALSE(fs::exists(dir.path() / "data"));
}

TEST_F(ExtrasFilesTest, SettingsAndRecordsAreWrittenInNewFoldersAndReadBack) {
  Extras x;
  x.on = true;
  x.review = false;
  x.muted = true;
  const Records records{{"0123456789abcdef", SomeRecord()}};
  {
    ExtrasFiles files(Settings(), Recs(), err);
    files.KeepSettings(x);
    files.KeepRecords(records);
  }
  EXPECT_THAT(Slurp(Settings()), HasSubstr("review=off\n"));
  struct stat st {};
  ASSERT_EQ(stat((dir.path() / "data/yontaku").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);  // new folders for the user alone
  ExtrasFiles again(Settings(), Recs(), err);
  EXPECT_EQ(again.ReadSettings(), x);
  EXPECT_EQ(again.ReadRecords(), records);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ExtrasFilesTest, ABrokenOrNewerRecordsFileIsSetAsideOnceAndNeverDeleted) {
  fs::create_directories(dir.path() / "data/yontaku");
  for (const std::string text : {"garbage\n", "yontaku-records\t9\n"}) {
    dir.Write("data/yontaku/records.tsv", text);
    err.str("");
    ExtrasFiles files(Settings(), Recs(), err);
    EXPECT_TRUE(files.ReadRecords().empty());
    EXPECT_THAT(err.str(), HasSubstr(Recs() + " を読めません"));
    EXPECT_EQ(Lines(err.str()), 1);
    files.KeepRecords({{"0123456789abcdef", SomeRecord()}});
    EXPECT_EQ(ParseRecords(Slurp(Recs())).records.size(), 1u);  // a new file is started
  }
  EXPECT_EQ(Slurp(Recs() + ".set-aside-1"), "garbage\n");
  EXPECT_EQ(Slurp(Recs() + ".set-aside-2"), "yontaku-records\t9\n");
}

TEST_F(ExtrasFilesTest, AFolderThatCannotBeWrittenKeepsNoRecordsAndSaysSoOnce) {
  // A file where the folder should be: no folder can be made there, not even by root.
  dir.Write("data", "not a folder");
  ExtrasFiles files(Settings(), Recs(), err);
  files.KeepRecords({{"0123456789abcdef", SomeRecord()}});
  files.KeepRecords({{"0123456789abcdef", SomeRecord()}});
  EXPECT_THAT(err.str(), HasSubstr(Recs() + " を保存できません"));
  EXPECT_EQ(Lines(err.str()), 1);
  EXPECT_EQ(Slurp(dir.path() / "data"), "not a folder");
  // Read at the start, the same place is said once, and nothing is tried afterwards.
  err.str("");
  ExtrasFiles again(Settings(), Recs(), err);
  EXPECT_TRUE(again.ReadRecords().empty());
  again.KeepRecords({{"0123456789abcdef", SomeRecord()}});
  EXPECT_THAT(err.str(), HasSubstr(Recs() + " を開けません"));
  EXPECT_EQ(Lines(err.str()), 1);
}

TEST(ExtrasCommandLine, TheFlagOrTheEnvironmentTurnsTheModeOn) {
  struct Case {
    std::vector<const char*> args;
    const char* env;
    bool extras;
  };
  for (const Case& c :
       {Case{{"yontaku"}, nullptr, false}, Case{{"yontaku"}, "", false}, Case{{"yontaku"}, "0", false},
        Case{{"yontaku"}, "1", true}, Case{{"yontaku", "--extras"}, nullptr, true},
        Case{{"yontaku", "--extras"}, "0", true}}) {
    std::ostringstream out, err;
    const CommandLine line =
        ReadCommandLine(static_cast<int>(c.args.size()), c.args.data(), nullptr, out, err, c.env);
    EXPECT_FALSE(line.exitNow);
    EXPECT_EQ(line.options.extras, c.extras) << c.args.size() << (c.env ? c.env : "unset");
  }
  std::ostringstream out, err;
  const char* args[] = {"yontaku"};
  EXPECT_EQ(ReadCommandLine(1, args, nullptr, out, err, "yes").exitNow, 2);
  EXPECT_THAT(err.str(), HasSubstr("YONTAKU_EXTRAS"));
}

}  // namespace
