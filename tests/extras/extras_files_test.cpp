// The extras mode's files: settings.ini and records.tsv read back as written, bad lines and
// broken files told with their place, a broken records file set aside and never deleted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "TempFolder.h"
#include "app/CommandLine.h"
#include "app/ExtrasFiles.h"
#include "app/RecordsFile.h"
#include "app/SettingsFile.h"
#include "match/RecordRules.h"
#include "system/FileLock.h"
#include "system/FolderLock.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Reads the whole file in binary; a missing file leaves the stream failed and yields an empty
// string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SettingsFile, EverySwitchAndTheMuteFlagReadBackAsWritten) {
  // Each pass turns exactly one switch off, and the last pass instead sets muted, so every flag is
  // written and read back on its own.
  for (size_t n = 0; n <= kExtraSwitches.size(); ++n) {
    Extras x;
    x.on = true;
    if (n < kExtraSwitches.size()) {
      // flag is a pointer to a bool member of Extras, so this clears the switch that entry n
      // stands for.
      x.*kExtraSwitches[n].flag = false;
    } else {
      x.muted = true;
    }
    std::ostringstream err;
    // The defaults passed in are all on, so the result can equal x only if the text states the one
    // changed value.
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
  // The bad value leaves review at its default, on.
  EXPECT_TRUE(x.review);
  EXPECT_TRUE(x.muted);
  EXPECT_THAT(err.str(), HasSubstr("/c/settings.ini:3: review の値は on か off で書いてください: 「maybe」"));
  EXPECT_THAT(err.str(), HasSubstr("/c/settings.ini:4: 「キー=値」の形ではありません"));
  EXPECT_THAT(err.str(), HasSubstr("/c/settings.ini:7: "));
  EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("colour")));  // unknown keys are ignored
}

// Counts newline characters; the tests use it to count one message per line.
long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// A record with every kind of figure: categories hold {asked, correct} per category, and seen
// holds rows that make both runs and single entries in the text.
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
  // The empty second record must also survive the round trip.
  Records records{{"0123456789abcdef", SomeRecord()}, {"fedcba9876543210", FileRecord{}}};
  const std::string text = RecordsText(records);
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\tbest\t85\t2026-12-01\n"));
  // The average rank is kept as rankTotal over matches, e.g. 30/12, not as a division.
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\taverage-rank\t30/12\n"));
  // Category 0 with {20, 14} is written as correct over asked: "0\t14/20".
  EXPECT_THAT(text, HasSubstr("0123456789abcdef\tcorrect-rate\t0\t14/20\n"));
  // Consecutive rows are joined into runs: {0,1,2,3,4,7,9,10} becomes "0-4,7,9-10".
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
    // A fault anywhere leaves no records at all, never the rows before it.
    EXPECT_TRUE(parsed.records.empty());
  }
  // A version above 1 sets newer even with no rows after the header.
  EXPECT_TRUE(ParseRecords("yontaku-records\t2\n").newer);
}

TEST(RecordsFile, AVersionTooLargeForSixtyFourBitsIsANewerVersion) {
  // Thirty digits cannot be held in 64 bits, yet the text is still taken as a newer version and
  // quoted in the fault as written.
  const ParsedRecords parsed = ParseRecords("yontaku-records\t123456789012345678901234567890\n");
  EXPECT_TRUE(parsed.newer);
  EXPECT_THAT(parsed.fault, HasSubstr("新しい版（123456789012345678901234567890）"));
}

// Many overlapping runs are merged, not listed row by row: a line of 100,000 whole-table runs
// (about 1 MB) reads in a moment rather than in minutes (bench_hostile has the figure).
TEST(RecordsFile, OverlappingRunsOfSeenRowsAreMerged) {
  // 100,000 copies of the whole run 0-32767, then ",5", in one seen line.
  std::string runs = "0-32767";
  for (int n = 1; n < 100000; ++n) runs += ",0-32767";
  const ParsedRecords parsed = ParseRecords("yontaku-records\t1\n0123456789abcdef\tseen\t" + runs + ",5\n");
  ASSERT_EQ(parsed.fault, "");
  const std::set<int>& seen = parsed.records.at("0123456789abcdef").seen;
  EXPECT_EQ(seen.size(), 32768u);
  EXPECT_EQ(*seen.rbegin(), 32767);
  // Unsorted and overlapping runs give their union: 9-12, 0, 3-4, 10-11 and 12 become {0, 3, 4, 9,
  // 10, 11, 12}.
  EXPECT_EQ(ParseRecords("yontaku-records\t1\n0123456789abcdef\tseen\t9-12,0,3-4,10-11,12\n")
                .records.at("0123456789abcdef")
                .seen,
            (std::set<int>{0, 3, 4, 9, 10, 11, 12}));
  // Rows above 32767 are refused.
  EXPECT_NE(ParseRecords("yontaku-records\t1\n0123456789abcdef\tseen\t0-32768\n").fault, "");
}

TEST(RecordsFile, CountsStopAtTheirLargestValueInsteadOfWrapping) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  FileRecord r;
  r.matches = kMax;
  r.wins = kMax;
  r.rankTotal = kMax;
  r.categories[1] = {kMax, kMax};
  MatchOutcome outcome;
  // A match in place 1 with one correct answer in category 1, which would add to each figure set
  // to kMax above.
  outcome.place = 1;
  outcome.asked.resize(1);
  outcome.asked[0].category = 1;
  outcome.asked[0].correct = true;
  AddMatchFigures(r, outcome, "2026-12-13");
  EXPECT_EQ(r.matches, kMax);
  EXPECT_EQ(r.wins, kMax);
  EXPECT_EQ(r.rankTotal, kMax);
  EXPECT_EQ(r.categories[1], (CategoryTally{kMax, kMax}));
  const Records records{{"0123456789abcdef", r}};
  // Figures at their limit also survive a write and read.
  EXPECT_EQ(ParseRecords(RecordsText(records)).records, records);
  // A count written larger than 64 bits is read as the largest.
  const ParsedRecords big =
      ParseRecords("yontaku-records\t1\n0123456789abcdef\tmatches\t99999999999999999999\n");
  ASSERT_EQ(big.fault, "");
  EXPECT_EQ(big.records.at("0123456789abcdef").matches, kMax);
  EXPECT_NE(ParseRecords("yontaku-records\t1\n0123456789abcdef\tmatches\t-99999999999999999999\n").fault, "");
}

TEST(RecordsFile, AQuestionFileIsKnownByItsContent) {
  // The id is 16 lowercase hex digits computed from the file's bytes.
  EXPECT_EQ(QuestionFileId(""), "cbf29ce484222325");
  EXPECT_EQ(QuestionFileId("a"), "af63dc4c8601ec8c");
  // Texts that differ in one digit get different ids.
  EXPECT_NE(QuestionFileId("0,41<>42\r\n"), QuestionFileId("0,41<>43\r\n"));
}

// Keeps a match that leaves `kept` in the records, as the end of a match does.
void KeepMatch(ExtrasFiles& files, const Records& kept) {
  // KeepRecords takes the game's records and a change; here the change sets each entry of kept,
  // replacing any record with the same id.
  Records records;
  files.KeepRecords(records, [&](Records& now) {
    for (const auto& [id, record] : kept) now[id] = record;
  });
}

class ExtrasFilesTest : public ::testing::Test {
 protected:
  // The settings and records paths lie under config/ and data/ inside this folder, and neither
  // exists until a test writes it.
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
  // Reading with no files makes no folders.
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
    KeepMatch(files, records);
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
  // Each text is copied out of its literal; the second is a version newer than this game reads.
  for (const std::string text : {"garbage\n", "yontaku-records\t9\n"}) {
    dir.Write("data/yontaku/records.tsv", text);
    err.str("");
    ExtrasFiles files(Settings(), Recs(), err);
    // Either file gives no records and exactly one message.
    EXPECT_TRUE(files.ReadRecords().empty());
    EXPECT_THAT(err.str(), HasSubstr(Recs() + " を読めません"));
    EXPECT_EQ(Lines(err.str()), 1);
    KeepMatch(files, {{"0123456789abcdef", SomeRecord()}});
    // After the broken file is set aside, a fresh records file holding only the new match is
    // written.
    EXPECT_EQ(ParseRecords(Slurp(Recs())).records.size(), 1u);  // a new file is started
  }
  EXPECT_EQ(Slurp(Recs() + ".set-aside-1"), "garbage\n");
  // The second broken file gets the next free number, since .set-aside-1 is already taken.
  EXPECT_EQ(Slurp(Recs() + ".set-aside-2"), "yontaku-records\t9\n");
}

TEST_F(ExtrasFilesTest, AFolderThatCannotBeWrittenKeepsNoRecordsAndSaysSoOnce) {
  // A file where the folder should be: no folder can be made there, not even by root.
  dir.Write("data", "not a folder");
  ExtrasFiles files(Settings(), Recs(), err);
  KeepMatch(files, {{"0123456789abcdef", SomeRecord()}});
  // The second keep adds no message: one line in all.
  KeepMatch(files, {{"0123456789abcdef", SomeRecord()}});
  EXPECT_THAT(err.str(), HasSubstr(Recs() + " を保存できません"));
  EXPECT_EQ(Lines(err.str()), 1);
  EXPECT_EQ(Slurp(dir.path() / "data"), "not a folder");
  // Read at the start, the same place is said once, and nothing is tried afterwards.
  err.str("");
  ExtrasFiles again(Settings(), Recs(), err);
  EXPECT_TRUE(again.ReadRecords().empty());
  // After the read failed, the keep afterwards adds no further message.
  KeepMatch(again, {{"0123456789abcdef", SomeRecord()}});
  EXPECT_THAT(err.str(), HasSubstr(Recs() + " を開けません"));
  EXPECT_EQ(Lines(err.str()), 1);
}

// One match more in the records of one question file, as the end of a match adds it.
void AddOneMatch(ExtrasFiles& files, Records& records) {
  // The change adds 1 to matches of one id in whatever records KeepRecords hands it.
  files.KeepRecords(records, [](Records& now) { ++now["0123456789abcdef"].matches; });
}

TEST_F(ExtrasFilesTest, TwoGamesThatReadTheSameRecordsLoseNoneOfEachOthersMatches) {
  ExtrasFiles first(Settings(), Recs(), err);
  ExtrasFiles second(Settings(), Recs(), err);
  Records a = first.ReadRecords();
  Records b = second.ReadRecords();
  AddOneMatch(first, a);
  AddOneMatch(second, b);
  AddOneMatch(first, a);
  // a ends at 3 though first only ever added 2, so KeepRecords applies each change to the records
  // currently in the file and gives the game the result, keeping second's match.
  EXPECT_EQ(a.at("0123456789abcdef").matches, 3);
  EXPECT_EQ(ParseRecords(Slurp(Recs())).records.at("0123456789abcdef").matches, 3);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ExtrasFilesTest, TwoProcessesAddingMatchesAtOnceKeepEveryOne) {
  constexpr int kMatches = 40;
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    // Each child makes its own ExtrasFiles and adds 40 matches to the same file at the same time
    // as the other.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::ostringstream quiet;
      ExtrasFiles files(Settings(), Recs(), quiet);
      Records records = files.ReadRecords();
      for (int n = 0; n < kMatches; ++n) AddOneMatch(files, records);
      // A child with any message exits 1; _exit skips the handlers and stdio flushes inherited
      // from the test process.
      _exit(quiet.str().empty() ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // 80 matches only if neither child's write lost the other's.
  EXPECT_EQ(ParseRecords(Slurp(Recs())).records.at("0123456789abcdef").matches, 2 * kMatches);
  // Only the records and the lock file beside them: no temporary file is left.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path() / "data/yontaku")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"records.tsv", "records.tsv.lock"}));
}

TEST_F(ExtrasFilesTest, AGameThatCannotHaveTheLockKeepsTheMatchInMemoryOnlyAndSaysSo) {
  fs::create_directories(dir.path() / "data/yontaku");
  dir.Write("data/yontaku/records.tsv", RecordsText({{"0123456789abcdef", SomeRecord()}}));
  ExtrasFiles files(Settings(), Recs(), err);
  Records records = files.ReadRecords();
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    // The child holds the records' lock for up to 30 seconds, until it is killed.
    const FolderLock lock(RecordsLockPath(Recs()));
    sleep(30);
    _exit(0);
  }
  // The child holds the lock once the test's own try finds it busy.
  for (int tries = 0; tries < 500; ++tries) {
    intptr_t handle = -1;
    SystemFailure failure;
    const FileLockTry got = TryLockFile(RecordsLockPath(Recs()), handle, failure);
    CloseLockFile(handle);
    if (got == FileLockTry::Busy) break;
    usleep(10000);
  }
  AddOneMatch(files, records);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // The match still counts in memory, 12 to 13, while the file keeps 12.
  EXPECT_EQ(records.at("0123456789abcdef").matches, 13);
  EXPECT_EQ(ParseRecords(Slurp(Recs())).records.at("0123456789abcdef").matches, 12);
  EXPECT_THAT(err.str(), HasSubstr("records.tsv.lock を取れません"));
  // err holds exactly "yontaku: " followed by the first problem and a newline.
  EXPECT_EQ(files.FirstProblem() + "\n", err.str().substr(std::string("yontaku: ").size()));
}

TEST_F(ExtrasFilesTest, ASettingsFileThatIsNotTheGamesOwnIsSetAsideNeverOverwritten) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string why;
  };
  // A file outside config whose content must be unchanged at the end, showing no write went
  // through a link.
  const std::string other = dir.Write("other.txt", "root:x:0:0:root:/root:/bin/bash\n");
  const std::vector<Case> cases{
      {"a link to another file", [&] { fs::create_symlink(other, Settings()); },
       "ほかのファイルへのリンクです"},
      {"a link to nothing", [&] { fs::create_symlink(dir.Place("nothing"), Settings()); }, "リンク"},
      {"lines not key=value", [&] { dir.Write("config/yontaku/settings.ini", "review=off\n[x]\n"); },
       "2 行目が「キー=値」の形ではありません"},
      {"a folder", [&] { fs::create_directories(Settings()); }, "フォルダー"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(Settings().c_str(), 0600), 0); }, "FIFO"},
      {"not text", [&] { dir.Write("config/yontaku/settings.ini", "\x80\xFF\xFE\n"); }, "文字コード"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty config/yontaku.
    fs::remove_all(dir.path() / "config");
    fs::create_directories(dir.path() / "config/yontaku");
    c.make();
    err.str("");
    ExtrasFiles files(Settings(), Recs(), err);
    const Extras x = files.ReadSettings();
    EXPECT_TRUE(x.review) << c.name;  // the defaults
    EXPECT_THAT(err.str(), HasSubstr(c.why)) << c.name;
    EXPECT_THAT(err.str(), HasSubstr(Settings() + ".set-aside-1 に移して")) << c.name;
    EXPECT_EQ(Lines(err.str()), 1) << c.name << err.str();
    // symlink_status checks the moved entry itself, not what a link points to, so a link to
    // nothing still counts.
    EXPECT_TRUE(fs::exists(fs::symlink_status(Settings() + ".set-aside-1"))) << c.name;
    files.KeepSettings(x);
    // The new settings file is a regular file in place of the entry that was set aside.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Settings()))) << c.name;
    EXPECT_THAT(Slurp(Settings()), HasSubstr("review=on")) << c.name;
  }
  EXPECT_EQ(Slurp(other), "root:x:0:0:root:/root:/bin/bash\n");
}

TEST_F(ExtrasFilesTest, AReadOnlyFileIsLeftAloneAndSaidOnce) {
  fs::create_directories(dir.path() / "config/yontaku");
  fs::create_directories(dir.path() / "data/yontaku");
  const std::string settingsText = "review=off\n";
  const std::string recordsText = RecordsText({{"0123456789abcdef", SomeRecord()}});
  dir.Write("config/yontaku/settings.ini", settingsText);
  dir.Write("data/yontaku/records.tsv", recordsText);
  // Both files are made read-only for everyone.
  fs::permissions(Settings(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(Recs(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ExtrasFiles files(Settings(), Recs(), err);
  Extras x = files.ReadSettings();
  Records records = files.ReadRecords();
  EXPECT_FALSE(x.review);
  x.muted = true;
  // The same settings are kept twice to check that the message is not repeated.
  files.KeepSettings(x);
  files.KeepSettings(x);
  AddOneMatch(files, records);
  AddOneMatch(files, records);
  // Two matches are added in memory to the 12 read: 14.
  EXPECT_EQ(records.at("0123456789abcdef").matches, 14);  // the figures on screen still count
  EXPECT_EQ(Slurp(Settings()), settingsText);
  EXPECT_EQ(Slurp(Recs()), recordsText);
  EXPECT_THAT(err.str(), HasSubstr(Settings() + " は読み取り専用"));
  EXPECT_THAT(err.str(), HasSubstr(Recs() + " は読み取り専用"));
  // One message per read-only file despite two keeps each.
  EXPECT_EQ(Lines(err.str()), 2);
}

// What Notepad and older editors save: UTF-8 with and without a mark, UTF-16 with one either
// way round, and code page 932.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  // Only for ASCII input: the byte-order mark, then each byte widened to two with a zero, e.g. 'a'
  // becomes 'a' then zero little-endian and zero then 'a' big-endian.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : ascii) {
    out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return out;
}

TEST_F(ExtrasFilesTest, SettingsAndRecordsAreReadInTheEncodingsEditorsSave) {
  const std::string settings = "# \xE8\xA8\xAD\xE5\xAE\x9A\r\nreview=off\r\nmuted=on\r\n";  // "# 設定"
  const std::string records = RecordsText({{"0123456789abcdef", SomeRecord()}});
  struct Case {
    const char* name;
    std::string settings;
    std::string records;
  };
  std::string ascii = records;
  // Cuts from the first '#' up to the first row's id, so the text passed to Utf16 holds only the
  // header and rows.
  ascii.erase(ascii.find('#'), ascii.find("0123456789abcdef") - ascii.find('#'));  // no comment
  const std::string cp932 =
      std::string(ascii).insert(ascii.find('\n') + 1, "# \x8B\x4C\x98\x5E\n");  // "# 記録"
  // Every encoding must give the same settings and records with no messages.
  for (const Case& c : {Case{"UTF-8", settings, records},
                        Case{"UTF-8 with a mark", "\xEF\xBB\xBF" + settings, "\xEF\xBB\xBF" + records},
                        Case{"UTF-16LE", Utf16("review=off\r\nmuted=on\r\n", false), Utf16(ascii, false)},
                        Case{"UTF-16BE", Utf16("review=off\r\nmuted=on\r\n", true), Utf16(ascii, true)},
                        Case{"CP932", "# \x90\xDD\x92\xE8\r\nreview=off\r\nmuted=on\r\n", cp932}}) {
    // Each case starts from empty folders.
    fs::remove_all(dir.path() / "config");
    fs::remove_all(dir.path() / "data");
    fs::create_directories(dir.path() / "config/yontaku");
    fs::create_directories(dir.path() / "data/yontaku");
    dir.Write("config/yontaku/settings.ini", c.settings);
    dir.Write("data/yontaku/records.tsv", c.records);
    err.str("");
    ExtrasFiles files(Settings(), Recs(), err);
    const Extras x = files.ReadSettings();
    EXPECT_FALSE(x.review) << c.name;
    EXPECT_TRUE(x.muted) << c.name;
    EXPECT_EQ(files.ReadRecords(), (Records{{"0123456789abcdef", SomeRecord()}})) << c.name;
    EXPECT_EQ(err.str(), "") << c.name;
  }
}

TEST(ExtrasCommandLine, TheFlagOrTheEnvironmentTurnsTheModeOn) {
  struct Case {
    std::vector<const char*> args;
    const char* env;
    bool extras;
  };
  // Unset, empty and "0" leave the mode off, "1" turns it on, and --extras turns it on even with
  // "0" set.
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
  // Any other value of the variable ends the start with status 2 and names the variable on stderr.
  EXPECT_EQ(ReadCommandLine(1, args, nullptr, out, err, "yes").exitNow, 2);
  EXPECT_THAT(err.str(), HasSubstr("YONTAKU_EXTRAS"));
}

}  // namespace
