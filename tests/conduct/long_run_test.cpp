// Many matches on the virtual clock with a keyboard played at random, and matches whose clock
// wraps: the game's state stays sound and its memory does not grow.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <random>

#include "MatchDriver.h"
#include "MatchFixture.h"
#include "conduct/PlayMatch.h"
#include "screens/TitleScreen.h"

#ifndef LONG_RUN_MATCHES
#define LONG_RUN_MATCHES 1000
#endif

namespace {

// Each key goes down and comes up at random moments, drawn as the virtual clock reaches them:
// answer keys at any moment, some held for seconds (across the opening of a question), Space
// tapped or held through whole screens.
class RandomKeys {
 public:
  explicit RandomKeys(uint64_t seed) : rng_(seed) {}
  bool Down(int32_t key, uint64_t nowMs) {
    Hold& h = holds_[key];
    while (nowMs >= h.to) {
      const bool space = key == KEY_SPACE;
      const uint64_t gap = Between(0, space ? 1500 : 12000);
      const uint64_t length = Between(0, 9) == 0 ? Between(1000, 4000) : Between(20, 200);
      h.from = h.to + gap;
      h.to = h.from + length;
    }
    return nowMs >= h.from;
  }

 private:
  struct Hold {
    uint64_t from = 0, to = 0;
  };
  uint64_t Between(uint64_t lo, uint64_t hi) { return std::uniform_int_distribution<uint64_t>(lo, hi)(rng_); }
  std::mt19937_64 rng_;
  std::map<int32_t, Hold> holds_;
};

class LongRunTest : public MatchFixture {
 protected:
  // What must hold at every moment of a match, once its first question is drawn.
  void CheckState(bool matchStart) {
    std::vector<int16_t> order = g.questionOrder;
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int16_t>(i));
    ASSERT_EQ(order.size(), static_cast<size_t>(g.quizLast) + 1);
    ASSERT_EQ(std::count(g.choiceCorrect.begin(), g.choiceCorrect.end(), TRUE_FLAG), 1);
    ASSERT_EQ(std::count(g.choiceCorrect.begin(), g.choiceCorrect.end(), FALSE_FLAG), 3);
    ASSERT_EQ(g.choiceCorrect[static_cast<size_t>(g.correctChoice)], TRUE_FLAG);
    ASSERT_GE(g.questionNo, 0);
    ASSERT_LE(g.questionNo, 10);
    ASSERT_TRUE(g.playerAnswer >= -1 && g.playerAnswer <= 3);
    for (size_t p = 0; p < 5; ++p) {
      ASSERT_GE(g.score[p], 0);
      ASSERT_LE(g.score[p], 100);
      ASSERT_GE(g.correctCount[p], 0);
      ASSERT_LE(g.correctCount[p], 10);
      ASSERT_LE(g.score[p], 10 * g.correctCount[p]);
      if (matchStart) {
        ASSERT_TRUE(g.score[p] == 0 && g.correctCount[p] == 0);
      }
    }
  }
};

TEST_F(LongRunTest, ManyMatchesWithRandomKeysKeepTheStateSoundAndTheMemoryFlat) {
  io.Window().KeepLog(false);
  std::mt19937_64 seeds(20240601);
  RandomKeys keys(seeds());
  io.keyDown = [&](int32_t key) { return keys.Down(key, io.NowMs()); };
  bool matchStart = false;
  io.onPump = [&] {
    if (g.questionOrder.empty()) return;  // on the first title
    CheckState(matchStart);
    matchStart = false;
    if (HasFatalFailure()) throw CloseRequested{};
  };
  size_t heapAfterWarmUp = 0;
  for (int match = 1; match <= LONG_RUN_MATCHES; ++match) {
    io.Rng().Seed(seeds());
    ShowTitle(io);
    // The scores of the match before are still there until the first judgement resets them.
    g.score.fill(77);
    g.correctCount.fill(7);
    matchStart = true;
    ASSERT_NO_THROW(PlayMatch(g, io)) << "match " << match;
    ASSERT_EQ(g.questionNo, 10);
    if (match == LONG_RUN_MATCHES / 10) heapAfterWarmUp = mallinfo2().uordblks;
  }
#ifndef YONTAKU_SANITIZED_HEAP
  // Every glyph has been drawn by then; what the heap holds stays the same (a few kilobytes of
  // slack for the allocator's own bookkeeping).
  EXPECT_LE(mallinfo2().uordblks, heapAfterWarmUp + 16 * 1024);
#else
  (void)heapAfterWarmUp;  // the sanitizer's heap is not the one mallinfo2 sees; LeakSanitizer checks
#endif
}

// A whole match played the same way on a clock that starts at `startTick`.
struct Played {
  std::array<int16_t, 5> score, correctCount;
  std::vector<std::string> log;
};

Played PlayFrom(GameState g, uint32_t startTick) {
  ScriptedPlatform io(startTick);
  MatchDriver driver(g, io, [](const GameState& s) {
    // Answers spread over the window, to every key, one of them in the very last cycle.
    return MatchDriver::Answer{s.questionNo % 4 + 1, s.questionNo == 9 ? 10005 : 900 * s.questionNo + 300, 150};
  });
  PlayMatch(g, io);
  return {g.score, g.correctCount, io.Log()};
}

class TickWrapTest : public MatchFixture, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(TickWrapTest, AMatchAcrossTheWrapPlaysAsOneThatDoesNot) {
  const Played plain = PlayFrom(g, 1000);
  const Played wrapped = PlayFrom(g, GetParam());
  EXPECT_EQ(wrapped.score, plain.score);
  EXPECT_EQ(wrapped.correctCount, plain.correctCount);
  // The same bars, stars, reveals and judgements, drawn in the same order.
  ASSERT_EQ(wrapped.log.size(), plain.log.size());
  for (size_t i = 0; i < plain.log.size(); ++i) ASSERT_EQ(wrapped.log[i], plain.log[i]) << "entry " << i;
  EXPECT_GT(std::count(plain.log.begin(), plain.log.end(), "FillBox(436,4,636,24,black)"), 900);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, TickWrapTest,
    ::testing::Values(0xFFFFFFFFu - 3000,    // wraps in the first answer window
                      0xFFFFFFFFu - 10500,   // at the end of the first window
                      0xFFFFFFFFu - 40000,   // later in the match, in a wait for Space or a window
                      0x7FFFFFFFu - 3000));  // where the tick read as signed turns negative

}  // namespace
