// The single-instance lock: one holder per user and display, the request to come to the front,
// and a name that another user holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "system/SingleInstance.h"
#include "system/posix/SingleInstanceSocket.h"

namespace {

// Each test takes a name of its own, so that no game and no other test stands in the way.
std::string TestName() {
  return "yontaku-test/" + std::to_string(getpid()) + "/" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

TEST(LockName, IsOnePerUserAndDisplayWhateverTheWayTheDisplayIsWritten) {
  struct Case {
    const char* x11;
    const char* wayland;
    const char* display;  // what follows the user id in the name
  } cases[] = {
      {":0", nullptr, ":0"},
      {":0.0", nullptr, ":0"},
      {"unix:0", nullptr, ":0"},
      {"unix:0.1", "wayland-0", ":0"},
      {":12", nullptr, ":12"},
      {"host:1.0", nullptr, "host:1"},
      {"", "wayland-1", "wayland:wayland-1"},
      {nullptr, "wayland-1", "wayland:wayland-1"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LockName(1000, c.x11, c.wayland), std::string("io.github.yontaku.Yontaku/1000/") + c.display)
        << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-");
  }
  EXPECT_NE(LockName(1000, ":0", nullptr), LockName(1001, ":0", nullptr));
  EXPECT_EQ(LockName(1000, std::string(300, 'x').c_str(), nullptr).size(), 107u);  // what the socket holds
}

std::atomic<int> wakeUps{0};

// True once `done` holds, within a second: the holder's thread takes requests on its own time.
bool Within(const std::function<bool()>& done) {
  for (int i = 0; i < 100; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(Lock, TheFirstTakesItAndALaterStartTellsItToComeToTheFront) {
  SetComeToFrontWakeUp([] { ++wakeUps; });
  LockRefusal why;
  ASSERT_EQ(TakeLock(TestName(), why), LockResult::Held) << why.text;
  EXPECT_FALSE(ToldToComeToFront());
  for (int start = 1; start <= 2; ++start) {
    EXPECT_EQ(TakeLock(TestName(), why), LockResult::Taken);
    TellRunningGameToComeToFront();
    EXPECT_TRUE(Within(ToldToComeToFront)) << "start " << start;
    EXPECT_FALSE(ToldToComeToFront()) << "start " << start;  // once per request
    EXPECT_TRUE(Within([&] { return wakeUps == start; })) << "the event pump's wait was not woken";
  }
  // A start that connects and sends nothing (it ended, or checked only) asks for nothing.
  EXPECT_EQ(TakeLock(TestName(), why), LockResult::Taken);
  EXPECT_FALSE(Within(ToldToComeToFront));
  EXPECT_EQ(wakeUps, 2);
  SetComeToFrontWakeUp(nullptr);
}

TEST(Lock, ANameThatAnotherUserHoldsIsNotUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to be another user";
  const std::string name = TestName();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  if (other == 0) {
    close(ready[0]);
    LockRefusal why;
    if (setuid(65534) != 0 || TakeLock(name, why) != LockResult::Held) _exit(1);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    pause();  // holds the name until killed
    _exit(0);
  }
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  LockRefusal why;
  EXPECT_EQ(TakeLock(name, why), LockResult::Unusable);
  EXPECT_EQ(why.otherUser, 65534);
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  // The kernel freed the name with the process.
  EXPECT_EQ(TakeLock(name, why), LockResult::Held);
}

}  // namespace
