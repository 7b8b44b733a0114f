// The waits that poll: WaitForSpace and Wait, and the program's own directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedPlatform.h"
#include "helpers/M_Function.h"
#include "helpers/WaitForSpace.h"

namespace {

TEST(WaitForSpaceTest, SpaceHeldOnEntryMustBeReleasedAndPressedAgain) {
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 0, 500);
  io.Press(KEY_SPACE, 800, 900);
  WaitForSpace(io);
  EXPECT_GE(io.NowMs(), 800u);
  EXPECT_LT(io.NowMs(), 810u);
}

TEST(WaitForSpaceTest, OnePollThatSeesSpaceIsNotEnough) {
  ScriptedPlatform io;
  // Taps shorter than one poll are each seen once, through the key query's memory.
  io.Press(KEY_SPACE, 100, 100);
  io.Press(KEY_SPACE, 200, 200);
  io.Press(KEY_SPACE, 300, 300);
  WaitForSpace(io);
  EXPECT_GE(io.NowMs(), 200u);  // the first tap counted once; the second ended the wait
  EXPECT_LT(io.NowMs(), 210u);
}

TEST(WaitForSpaceTest, APressThatSpansTwoPollsEndsTheWait) {
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 50, 60);
  WaitForSpace(io);
  EXPECT_GE(io.NowMs(), 51u);
  EXPECT_LT(io.NowMs(), 60u);
}

TEST(WaitForSpaceTest, PumpsEventsAfterEveryPoll) {
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 20, 40);
  WaitForSpace(io);
  EXPECT_EQ(io.pumps, io.keyQueries);
}

TEST(WaitForSpaceTest, ACloseRequestEndsTheWait) {
  ScriptedPlatform io;
  io.closeAt = 30;
  EXPECT_THROW(WaitForSpace(io), CloseRequested);
}

TEST(WaitTest, ZeroOrNegativeReturnsAtOnceWithoutPumping) {
  for (int32_t ms : {0, -1, -100000}) {
    ScriptedPlatform io;
    Wait(io, ms);
    EXPECT_EQ(io.tickReads, 1) << ms;
    EXPECT_EQ(io.pumps, 0) << ms;
  }
}

TEST(WaitTest, OneMillisecondPumpsAndEndsAtTheFirstLaterReading) {
  ScriptedPlatform io;
  io.pumpStepUs = 300;
  Wait(io, 1);
  EXPECT_GE(io.pumps, 1);
  // The start at 0 ms, then readings at 0.01, 0.32, 0.63, 0.94 and 1.25 ms, each followed by a
  // pump: the last is the first a millisecond after the start.
  EXPECT_EQ(io.tickReads, 6);
  EXPECT_EQ(io.pumps, 5);
}

TEST(WaitTest, ThePumpWaitsForEventsNoLongerThanTheWaitHasLeft) {
  ScriptedPlatform io;
  io.pumpStepUs = 10000;  // every pump takes 10 ms
  Wait(io, 35);
  // Readings at 0, 10, 20, 30 and 40 ms: 35, 25, 15 and 5 ms left, then none.
  EXPECT_EQ(io.idleLimits, (std::vector<int32_t>{35, 25, 15, 5, 0}));
}

TEST(WaitTest, LastsAtLeastTheTimeAcrossTheTickWrap) {
  ScriptedPlatform io(0xFFFFFFF0u);
  const uint64_t start = io.NowMs();
  Wait(io, 100);
  EXPECT_GE(io.NowMs() - start, 100u);
  EXPECT_LE(io.NowMs() - start, 102u);
}

TEST(AppPathTest, EndsInExactlyOneSeparator) {
  EXPECT_EQ(WithTrailingSeparator("/usr/games/yontaku"), "/usr/games/yontaku/");
  EXPECT_EQ(WithTrailingSeparator("/"), "/");
  const std::string here = AppPath();
  ASSERT_FALSE(here.empty());
  EXPECT_EQ(here.back(), '/');
  EXPECT_NE(here.substr(here.size() - 2), "//");
  EXPECT_TRUE(std::filesystem::equivalent(here, std::filesystem::canonical("/proc/self/exe").parent_path()));
}

}  // namespace
