// The single-instance lock: taken once, and never from a file that is not this user's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "system/SingleInstance.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

class LockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("yontaku-lock-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    path = (dir / "yontaku.lock").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string path;
  std::string why;
};

TEST_F(LockTest, TheFirstTakesItAndTheSecondFindsItTaken) {
  EXPECT_EQ(LockFile(path, why), LockResult::Held);
  EXPECT_EQ(LockFile(path, why), LockResult::Taken);  // another open file description
}

TEST_F(LockTest, ALockThatIsNoRegularFileIsNotUsed) {
  fs::create_directory(path);
  EXPECT_EQ(LockFile(path, why), LockResult::Unusable);
  fs::remove(path);
  mkfifo(path.c_str(), 0600);
  EXPECT_EQ(LockFile(path, why), LockResult::Unusable);  // and it does not wait for a writer
  EXPECT_THAT(why, HasSubstr("FIFO"));
  fs::remove(path);
  std::ofstream(dir / "elsewhere") << "";
  fs::create_symlink(dir / "elsewhere", path);
  EXPECT_EQ(LockFile(path, why), LockResult::Unusable);
}

TEST_F(LockTest, ALockFileOfAnotherUserIsNotUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  std::ofstream(path) << "";
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  chmod(path.c_str(), 0666);
  EXPECT_EQ(LockFile(path, why), LockResult::Unusable);
  EXPECT_THAT(why, HasSubstr("65534"));
}

}  // namespace
