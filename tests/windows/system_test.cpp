// The Windows operating-system services, run under Wine: files with Japanese names, what is no
// regular file, the safe replacement of an output file, the single-instance lock, the
// executable's folder and the per-user folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <windows.h>
#undef ReplaceFile  // the system's name for ReplaceFileW, which would hide the game's own

#include "system/ExecutableFolder.h"
#include "system/FileLock.h"
#include "system/FolderLock.h"
#include "system/InputFile.h"
#include "system/OutputFile.h"
#include "system/UserDataFolder.h"
#include "system/windows/NamedMutex.h"
#include "system/windows/PlainPath.h"
#include "text/GameError.h"
#include "text/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

class WindowsSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / Utf8Path("yontaku-テスト");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string In(const std::string& name) const { return PathUtf8(dir_ / Utf8Path(name)); }
  fs::path dir_;
};

TEST_F(WindowsSystem, ReadsAndReplacesFilesWithJapaneseNames) {
  const std::string file = In("問題ファイル.dat");
  ReplaceFile(file, "first");
  ReplaceFile(file, "second, longer");
  EXPECT_EQ(ReadInputFile(file, 100, "問題ファイル"), "second, longer");
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  EXPECT_TRUE(SameFile(file, In("./問題ファイル.dat")));
  EXPECT_FALSE(SameFile(file, In("ない.dat")));

  // Another writer may create the file while ours is written: the last one to finish wins.
  const std::string late = In("後から.dat");
  ReplaceFile(late, "ours", [&] { std::ofstream(Utf8Path(late)) << "theirs"; });
  EXPECT_EQ(ReadInputFile(late, 100, "問題ファイル"), "ours");
}

TEST_F(WindowsSystem, RefusesWhatIsNoRegularFileOrTooLarge) {
  struct Case {
    std::string path;
    InputFileError::Kind kind;
    std::string words;
  };
  ReplaceFile(In("big.dat"), std::string(101, 'x'));
  fs::create_directory(dir_ / Utf8Path("フォルダー"));
  const Case cases[] = {
      {In("フォルダー"), InputFileError::Kind::NotRegular, "フォルダー"},
      {"NUL", InputFileError::Kind::NotRegular, "デバイス"},
      {In("big.dat"), InputFileError::Kind::TooLarge, "大きすぎます"},
      {In("ない.dat"), InputFileError::Kind::CannotOpen, "ない.dat がありません"},
  };
  for (const auto& c : cases) {
    try {
      ReadInputFile(c.path, 100, "問題ファイル");
      ADD_FAILURE() << c.path << " was read";
    } catch (const InputFileError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.path;
      EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReplaceFile(In("フォルダー"), "x"), GameError);
}

TEST_F(WindowsSystem, AFileHeldOpenByAnotherProgramIsKeptAndNoTemporaryFileIsLeft) {
  const std::string file = In("records.tsv");
  ReplaceFile(file, "ours");
  // As a spreadsheet holds a file it has open: no other program may write or delete it.
  const HANDLE held = CreateFileW(Utf8Path(file).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_THROW(ReplaceFile(file, "new"), GameError);
  CloseHandle(held);
  EXPECT_EQ(ReadInputFile(file, 100, "記録ファイル"), "ours");
  std::string names;
  for (const auto& entry : fs::directory_iterator(dir_)) names += PathUtf8(entry.path().filename()) + " ";
  EXPECT_EQ(names, "records.tsv ");
}

TEST_F(WindowsSystem, AFolderLockHasOneHolderAtATime) {
  const std::string lockFile = In("records.tsv.lock");
  intptr_t first = -1;
  intptr_t second = -1;
  SystemFailure failure;
  ASSERT_EQ(TryLockFile(lockFile, first, failure), FileLockTry::Held) << failure.text;
  EXPECT_EQ(TryLockFile(lockFile, second, failure), FileLockTry::Busy) << failure.text;
  CloseLockFile(second);
  CloseLockFile(first);
  {
    const FolderLock lock(lockFile);
    EXPECT_TRUE(lock.Held()) << lock.Why();
  }
  // Released with the lock's end, the lock file staying for the next game.
  EXPECT_EQ(TryLockFile(lockFile, second, failure), FileLockTry::Held) << failure.text;
  CloseLockFile(second);
  EXPECT_TRUE(fs::exists(Utf8Path(lockFile)));
}

TEST(WindowsLock, OneHolderPerName) {
  LockRefusal why;
  EXPECT_EQ(TakeNamedMutex("Local\\yontaku-test-lock", why), LockResult::Held);
  EXPECT_EQ(TakeNamedMutex("Local\\yontaku-test-lock", why), LockResult::Taken);
  EXPECT_EQ(TakeNamedMutex("Local\\yontaku-test-other", why), LockResult::Held);
}

TEST(WindowsFolders, ExecutableAndUserFolders) {
  const fs::path exe = Utf8Path(ExecutableFolder());
  EXPECT_TRUE(fs::exists(exe / "windows_system_tests.exe")) << PathUtf8(exe);
  const std::string user = UserDataFolder();
  EXPECT_TRUE(user.ends_with("\\yontaku")) << user;
  EXPECT_TRUE(Utf8Path(user).is_absolute()) << user;
  // The help names the folder by the variable that leads there.
  EXPECT_EQ(UserDataFolderNamed(), "%APPDATA%\\yontaku");
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_EQ(user, std::string(appData) + "\\yontaku");
}

TEST(PlainPath, TheLongPathPrefixIsReadAsThePathItNames) {
  const struct {
    std::string given, read;
  } cases[] = {
      {R"(\\?\C:\own12.dat)", R"(C:\own12.dat)"},
      {R"(\\?\c:\問題\own.dat)", R"(c:\問題\own.dat)"},
      {R"(\\?\UNC\server\share\q.dat)", R"(\\server\share\q.dat)"},
      {R"(--output=\\?\C:\out.dat)", R"(--output=C:\out.dat)"},
      // Left as they are: no prefix, no plain form, names that only the prefix allows.
      {R"(C:\own.dat)", R"(C:\own.dat)"},
      {"--scale", "--scale"},
      {R"(\\?\Volume{0b1c}\q.dat)", R"(\\?\Volume{0b1c}\q.dat)"},
      {R"(\\?\C:\a\..\q.dat)", R"(\\?\C:\a\..\q.dat)"},
      {R"(\\?\C:\a/b.dat)", R"(\\?\C:\a/b.dat)"},
      {R"(\\?\C:\)" + std::string(300, 'x'), R"(\\?\C:\)" + std::string(300, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainPathArgument(c.given), c.read) << c.given;
}

TEST_F(WindowsSystem, AFileNamedWithTheLongPathPrefixIsReadAndWritten) {
  const std::string file = PlainPathArgument("\\\\?\\" + In("長い形.dat"));
  ReplaceFile(file, "written");
  EXPECT_EQ(ReadInputFile(file, 100, "問題ファイル"), "written");
}

}  // namespace
