// The waits that poll, WaitForSpace and Wait, and how they sleep between polls; the program's
// own directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedPlatform.h"
#include "helpers/M_Function.h"
#include "helpers/WaitForSpace.h"

namespace {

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

// Presses of ordinary lengths, a second after the screen appeared: each ends the wait at the
// second poll of the press, a few milliseconds after it began, and until then the wait slept
// until the press came, with no timer between.
TEST(WaitForSpaceTest, EveryOrdinaryPressEndsTheWaitAndTheWaitSleepsUntilIt) {
  for (uint64_t length : {20, 50, 150}) {
    ScriptedPlatform io;
    io.Press(KEY_SPACE, 1000, 1000 + length);
    WaitForSpace(io);
    EXPECT_GE(io.NowMs(), 1005u) << length;
    EXPECT_LT(io.NowMs(), 1010u) << length;
    EXPECT_LE(io.sleeps, 4) << length;
    EXPECT_THAT(io.idleLimits, ::testing::Contains(kNoTimeLimit)) << length;
  }
}

// Space held on entry for 20 to 500 ms must be released and pressed again: the wait sleeps
// until the release, then a press a second later of any ordinary length ends it.
TEST(WaitForSpaceTest, SpaceHeldOnEntryMustBeReleasedAndPressedAgain) {
  for (uint64_t held : {20, 50, 150, 500}) {
    for (uint64_t length : {20, 50, 150}) {
      ScriptedPlatform io;
      io.Press(KEY_SPACE, 0, held);
      io.Press(KEY_SPACE, 1000, 1000 + length);
      WaitForSpace(io);
      EXPECT_GE(io.NowMs(), 1005u) << held << " " << length;
      EXPECT_LT(io.NowMs(), 1010u) << held << " " << length;
      EXPECT_LE(io.sleeps, 6) << held << " " << length;
    }
  }
}

// A press so short that one poll sees it is counted once, as before; a second one ends the wait.
TEST(WaitForSpaceTest, APressSeenByOnePollCountsOnce) {
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 1000, 1003);
  io.Press(KEY_SPACE, 2000, 2003);
  WaitForSpace(io);
  EXPECT_GE(io.NowMs(), 2000u);
  EXPECT_LT(io.NowMs(), 2005u);
}

// Window events that are not Space (another key here) wake the wait, which polls and sleeps
// again; they neither count nor keep it awake.
TEST(WaitForSpaceTest, OtherEventsWakeTheWaitOnlyOnce) {
  ScriptedPlatform io;
  for (uint64_t t = 1000; t < 5000; t += 500) io.Press(KEY_1, t, t + 100);
  io.Press(KEY_SPACE, 6000, 6050);
  WaitForSpace(io);
  EXPECT_GE(io.NowMs(), 6005u);
  EXPECT_LT(io.NowMs(), 6010u);
  EXPECT_LE(io.sleeps, 4 + 2 * 8);
}

TEST(WaitForSpaceTest, ACloseRequestEndsTheWait) {
  ScriptedPlatform io;
  io.closeAt = 30;
  EXPECT_THROW(WaitForSpace(io), CloseRequested);
  EXPECT_LT(io.NowMs(), 32u);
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
  // The start at 0 ms; a reading at 0.01 ms, then a pump that sleeps the millisecond left; a
  // reading at 1.31 ms that ends the wait, followed by its pump.
  EXPECT_EQ(io.tickReads, 3);
  EXPECT_EQ(io.pumps, 2);
  EXPECT_EQ(io.sleeps, 1);
}

TEST(WaitTest, ThePumpSleepsOnceUntilTheWaitHasNoTimeLeft) {
  ScriptedPlatform io;
  io.pumpStepUs = 10000;  // every pump takes 10 ms
  Wait(io, 35);
  EXPECT_EQ(io.idleLimits, (std::vector<int32_t>{35, 0}));
  EXPECT_EQ(io.sleeps, 1);
}

TEST(WaitTest, AnEventWakesTheWaitWhichSleepsAgainUntilItsEnd) {
  ScriptedPlatform io;
  io.Press(KEY_1 + 2, 40, 60);
  const uint64_t start = io.NowMs();
  Wait(io, 100);
  EXPECT_GE(io.NowMs() - start, 100u);
  EXPECT_LE(io.NowMs() - start, 102u);
  EXPECT_EQ(io.sleeps, 3);  // until the key went down, until it came up, until the end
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
