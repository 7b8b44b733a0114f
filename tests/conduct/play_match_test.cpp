// Whole matches and the answer window on the virtual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "MatchDriver.h"
#include "MatchFixture.h"
#include "Pixels.h"
#include "conduct/PlayMatch.h"
#include "match/AnswerWindow.h"
#include "text/GameError.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class MatchTest : public MatchFixture {
 protected:
  // Plays one match and returns the result lines of its judgements.
  std::vector<std::string> Play(std::function<MatchDriver::Answer(const GameState&)> plan) {
    MatchDriver driver(g, io, std::move(plan));
    PlayMatch(g, io);
    std::vector<std::string> lines;
    for (const auto& e : io.LogWith("PrintAt(8,224,")) lines.push_back(e);
    return lines;
  }
  static MatchDriver::Answer Correct(const GameState& g, int32_t at) { return {g.correctChoice + 1, at, 150}; }
};

TEST_F(MatchTest, AlwaysRightWithinTwoSecondsScoresAHundred) {
  const auto lines = Play([](const GameState& s) { return Correct(s, 1500); });
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_THAT(lines, ::testing::Each(HasSubstr("正解！　１０点を獲得しました。")));
  EXPECT_EQ(g.score[PLAYER], 100);
  EXPECT_EQ(g.correctCount[PLAYER], 10);
  EXPECT_EQ(g.questionNo, 10);
  // Every opponent answers before the window closes, so each credited answer earns points.
  for (size_t i = 0; i < 4; ++i) EXPECT_GE(g.score[i], g.correctCount[i]);
  EXPECT_THAT(io.Log(), Contains("PrintAt(256,24,\"最　終　結　果\") 16 cyan"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(112,56,\"１位　あなた\") 16 white"));
}

TEST_F(MatchTest, PointsFallWithEverySecondOfTheWindow) {
  struct Case {
    int32_t at;
    int points;
  };
  for (const Case& c : {Case{0, 10}, Case{1900, 10}, Case{2050, 9}, Case{3500, 8}, Case{9500, 2}}) {
    g.score.fill(0);
    const auto lines = Play([&](const GameState& s) { return Correct(s, c.at); });
    EXPECT_EQ(g.score[PLAYER], 10 * c.points) << c.at;
  }
}

TEST_F(MatchTest, WrongAnswersAndNoAnswerScoreNothing) {
  const auto wrong =
      Play([](const GameState& s) { return MatchDriver::Answer{(s.correctChoice + 1) % 4 + 1}; });
  EXPECT_THAT(wrong, ::testing::Each(HasSubstr("不正解！")));
  EXPECT_EQ(g.score[PLAYER], 0);
  io.ClearLog();
  const auto none = Play([](const GameState&) { return MatchDriver::Answer{0}; });
  EXPECT_THAT(none, ::testing::Each(HasSubstr("時間切れ！")));
  EXPECT_EQ(g.playerAnswer, -1);
  EXPECT_EQ(g.correctCount[PLAYER], 0);
}

TEST_F(MatchTest, ASecondMatchStartsFromScratch) {
  Play([](const GameState& s) { return Correct(s, 500); });
  ASSERT_EQ(g.score[PLAYER], 100);
  io.ClearLog();
  int firstQuestionSeen = -1;
  Play([&](const GameState& s) {
    if (firstQuestionSeen < 0) firstQuestionSeen = s.questionNo;
    return MatchDriver::Answer{0};
  });
  EXPECT_EQ(firstQuestionSeen, 0);
  EXPECT_EQ(g.score[PLAYER], 0);
  EXPECT_THAT(io.Log(), Contains("PrintAt(96,4,\"得点：  0\") 16 white"));
}

class AnswerWindowTest : public MatchFixture {
 protected:
  void Open(uint64_t elapsedMs) { OpenWindow(elapsedMs); }
};

TEST_F(AnswerWindowTest, PointsByTheMomentOfTheAnswer) {
  struct Case {
    uint64_t elapsed;
    int16_t points;
  };
  for (const Case& c : {Case{0, 10}, Case{1999, 10}, Case{2000, 9}, Case{3500, 8}, Case{9500, 2}, Case{9999, 2},
                        Case{10000, 1}, Case{10090, 1}}) {
    Open(c.elapsed);
    io.Press(KEY_1 + 2, io.NowMs(), io.NowMs() + 5);
    PollPlayerAnswer(g, io);
    EXPECT_EQ(g.playerAnswer, 2) << c.elapsed;
    EXPECT_EQ(g.gainedPoints[PLAYER], c.points) << c.elapsed;
  }
}

TEST_F(AnswerWindowTest, TheLowerKeyWinsAndTheStarMarksIt) {
  Open(500);
  io.Press(KEY_1 + 1, 500, 600);
  io.Press(KEY_1 + 2, 500, 600);
  io.Window().FillBox(0, 0, 639, 319, Colour::Black);
  PollPlayerAnswer(g, io);
  EXPECT_EQ(g.playerAnswer, 1);
  EXPECT_EQ(io.Log()[1], "PrintAt(12,132,\"★\") 16 yellow");
  EXPECT_GT(CountColour(io.Window(), 12, 132, 36, 153, Colour::Yellow), 20);
  EXPECT_EQ(io.Log().back(), "PrintAt(472,192,\"　　　　：\") 16 white");  // the panel, in white
  EXPECT_EQ(io.refreshes, 0);  // the time bar of the same cycle refreshes
}

TEST_F(AnswerWindowTest, NoKeyChangesNothing) {
  Open(500);
  PollPlayerAnswer(g, io);
  EXPECT_EQ(g.playerAnswer, -1);
  EXPECT_TRUE(io.Log().empty());
}

TEST_F(AnswerWindowTest, TheTimeBarShrinksAPixelEvery50Ms) {
  struct Case {
    uint64_t elapsed;
    int left, right;  // the cyan columns
  };
  for (const Case& c :
       {Case{0, 436, 635}, Case{49, 436, 635}, Case{50, 436, 634}, Case{5000, 436, 535}, Case{9950, 436, 436},
        Case{9999, 436, 436}, Case{10000, 435, 436}, Case{10049, 435, 436}, Case{10100, 433, 436}}) {
    Open(c.elapsed);
    DrawTimerBar(g, io);
    const Canvas& s = io.Window();
    EXPECT_EQ(CountColour(s, 0, 4, 639, 23, Colour::Cyan), (c.right - c.left + 1) * 20) << c.elapsed;
    EXPECT_TRUE(IsColour(s, c.left, 4, Colour::Cyan)) << c.elapsed;
    EXPECT_TRUE(IsColour(s, c.right, 23, Colour::Cyan)) << c.elapsed;
    EXPECT_EQ(CountColour(s, 0, 24, 639, 24, Colour::Cyan), 0);  // a black line stays below
    EXPECT_EQ(io.Log().back(), "Refresh");
  }
}

TEST_F(AnswerWindowTest, ElapsedTimeIsRightAcrossTheTickWrap) {
  ScriptedPlatform wrapping(0xFFFFFFFFu - 1200);
  g.questionStart = static_cast<int32_t>(wrapping.PeekTick());
  g.playerAnswer = -1;
  wrapping.Advance(2500);  // the counter has wrapped since the window opened
  wrapping.Press(KEY_1, 2500, 2600);
  PollPlayerAnswer(g, wrapping);
  EXPECT_EQ(g.gainedPoints[PLAYER], 9);
}

class MatchFlowTest : public MatchFixture {};

// Plays the first question up to the judgement's first pump and stops there; gives the time from
// the window's opening to that moment.
uint64_t PlayToTheJudgement(GameState& g, ScriptedPlatform& io) {
  uint64_t judgedAt = 0;
  const std::function<void()> before = io.onPump;  // a test's own hook runs first
  io.onPump = [&] {
    if (before) before();
    if (!io.LogWith("PrintAt(8,224,").empty()) {
      judgedAt = io.NowMs();
      throw CloseRequested{};
    }
  };
  EXPECT_THROW(PlayMatch(g, io), CloseRequested);
  io.onPump = nullptr;
  return judgedAt - (static_cast<uint32_t>(g.questionStart) - 1000u);
}

TEST_F(MatchFlowTest, AKeyHeldBeforeTheQuestionDelaysTheWindowAndPumpsNothing) {
  io.Press(KEY_1 + 3, 0, 3000);  // key 4 held from before the question
  uint64_t firstPumpAfterScreen = 0;
  io.onPump = [&] {
    if (firstPumpAfterScreen == 0 && !io.LogWith("第1問").empty()) firstPumpAfterScreen = io.NowMs();
  };
  io.closeAt = 6000;
  EXPECT_THROW(PlayMatch(g, io), CloseRequested);
  // The screen was drawn at once, then nothing was pumped until the key came up at 3000 ms.
  EXPECT_LT(io.Log().size(), 400u);
  EXPECT_GE(firstPumpAfterScreen, 3000u);
  EXPECT_GE(static_cast<uint32_t>(g.questionStart) - 1000u, 3000u);
  EXPECT_EQ(g.playerAnswer, -1);  // the held key was not taken as an answer
}

TEST_F(MatchFlowTest, TheKeyReleaseWaitSleepsUntilTheReleaseAndACloseWaitsForIt) {
  io.Press(KEY_1 + 1, 0, 3000);  // key 2 held for three seconds from before the question
  io.closeAt = 500;              // the close box is clicked while it is held
  EXPECT_THROW(PlayMatch(g, io), CloseRequested);
  // The close took effect at the first pump, once the key had come up and the window opened.
  EXPECT_GE(io.NowMs(), 3000u);
  EXPECT_GE(static_cast<uint32_t>(g.questionStart) - 1000u, 3000u);
  EXPECT_LT(static_cast<uint32_t>(g.questionStart) - 1000u, 3002u);  // at the release
  // It woke for the release and for a slow look every 100 ms, not once a millisecond.
  EXPECT_LE(io.sleeps, 31);
  EXPECT_LT(io.keyQueries, 40);
}

// With no key touched the answer window sleeps once a cycle, from one time bar to the next,
// and an answer key pressed in it wakes it once more when it goes down and once when it comes
// up; the window still closes on time.
TEST_F(MatchFlowTest, TheAnswerWindowSleepsOnceACycleAndOnceMoreForEachKeyChange) {
  for (int keyChanges : {0, 2}) {
    GameState fresh = g;
    ScriptedPlatform window;
    if (keyChanges > 0) window.Press(KEY_1 + 1, 4000, 4150);
    const uint64_t closedAt = PlayToTheJudgement(fresh, window);
    EXPECT_GT(closedAt, 10000u);
    EXPECT_LT(closedAt, 10110u);
    // About 100 cycles of 100 ms, and the judgement's first sleep before its first pump.
    EXPECT_GE(window.sleeps, 99 + keyChanges) << keyChanges;
    EXPECT_LE(window.sleeps, 102 + keyChanges) << keyChanges;
  }
}

// Keys held across the opening, for 20, 50 or 150 ms each and overlapping: the window opens as
// the last comes up, and an answer key pressed of the same length a second later is taken.
class KeyReleaseTest : public MatchFixture, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(KeyReleaseTest, TheWindowOpensAtTheLastReleaseAndTakesTheNextPress) {
  const uint64_t length = GetParam();
  io.Press(KEY_1, 0, length);
  io.Press(KEY_1 + 2, length / 2, length / 2 + length);
  io.Press(KEY_1 + 3, 1000 + length, 1000 + 2 * length);
  PlayToTheJudgement(g, io);
  const uint32_t opened = static_cast<uint32_t>(g.questionStart) - 1000u;
  EXPECT_GE(opened, length / 2 + length);
  EXPECT_LT(opened, length / 2 + length + 2);
  EXPECT_EQ(g.playerAnswer, 3);
}

INSTANTIATE_TEST_SUITE_P(Presses, KeyReleaseTest, ::testing::Values(20, 50, 150));

TEST_F(MatchFlowTest, LaterKeysAreIgnoredAndTheWindowRunsItsTenSeconds) {
  g.questionStart = 0;  // no window has opened yet; the clock starts at tick 1000
  io.keyDown = [&](int32_t key) {
    if (g.questionStart == 0) return false;
    const auto elapsed = static_cast<int32_t>(io.PeekTick() - static_cast<uint32_t>(g.questionStart));
    if (key == KEY_1) return elapsed >= 1000 && elapsed < 1100;
    if (key == KEY_1 + 3) return elapsed >= 2000 && elapsed < 9000;
    return false;
  };
  const uint64_t windowEnd = PlayToTheJudgement(g, io);
  EXPECT_EQ(g.playerAnswer, 0);
  EXPECT_EQ(io.LogWith("PrintAt(12,").size(), 1u);  // one star, on the first choice
  EXPECT_GT(windowEnd, 10000u);
  EXPECT_LT(windowEnd, 10300u);
  // The bar is cleared before the judgement draws its panel.
  const auto& log = io.Log();
  const auto panel = std::find(log.begin(), log.end(), "FillBox(468,92,631,215,black)");
  const auto judged = std::find(log.rbegin(), log.rend(), "FillBox(468,92,631,215,black)");
  ASSERT_NE(panel, log.end());
  EXPECT_EQ(*(judged + 1), "FillBox(436,4,636,24,black)");
}

// A process stopped in the window (SIGSTOP, then SIGCONT) finds the window over when it goes on:
// the opponents whose moment passed meanwhile are shown before the judgement that credits them,
// with the points of their own moment.
TEST_F(MatchFlowTest, AStopInTheWindowShowsEveryAnswerTheJudgementCredits) {
  for (const int32_t stopAt : {500, 5000}) {
    GameState fresh = g;
    ScriptedPlatform stopped;
    fresh.questionStart = 0;  // no window has opened yet; the clock starts at tick 1000
    bool jumped = false;
    // Stopped in the window's wait, where the process spends its time.
    stopped.onPump = [&] {
      if (fresh.questionStart == 0 || jumped) return;
      const auto elapsed =
          static_cast<int32_t>(stopped.PeekTick() - static_cast<uint32_t>(fresh.questionStart));
      if (elapsed >= stopAt) {
        jumped = true;
        stopped.Advance(15000);  // fifteen seconds stopped
      }
    };
    PlayToTheJudgement(fresh, stopped);
    ASSERT_TRUE(jumped) << stopAt;
    static const char* const kWide[] = {"１", "２", "３", "４"};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(fresh.cpuAnswered[i], TRUE_FLAG) << stopAt << " " << i;
      // Those shown before the stop took the points of the cycle that showed them.
      if (fresh.cpuAnswerTime[i] > stopAt) {
        EXPECT_EQ(fresh.gainedPoints[i], PointsAt(fresh.cpuAnswerTime[i])) << stopAt << " " << i;
      }
      const bool right = fresh.cpuAnswer[i] == fresh.correctChoice;
      EXPECT_EQ(fresh.score[i], right ? fresh.gainedPoints[i] : 0) << stopAt << " " << i;
      EXPECT_GT(fresh.gainedPoints[i], 0) << stopAt << " " << i;
      const std::string shown = "PrintAt(472," + std::to_string(120 + 24 * i) + ",\"　　　　：" +
                                kWide[fresh.cpuAnswer[i]] + "\") 16 white";
      EXPECT_THAT(stopped.Log(), Contains(shown)) << stopAt;
    }
  }
}

TEST_F(MatchFlowTest, ACloseRequestDuringAQuestionEndsTheGame) {
  io.keyDown = [&](int32_t key) { return key == KEY_SPACE && io.NowMs() % 200 < 40; };
  io.closeAt = 4000;
  EXPECT_THROW(PlayMatch(g, io), CloseRequested);
  EXPECT_EQ(g.questionNo, 0);
}

TEST_F(MatchFlowTest, TooFewQuestionsStopAfterPlayingThem) {
  g.quizLast = 2;
  g.quizQuestion.resize(3);
  g.quizChoices.resize(3);
  g.quizCategory.resize(3);
  io.keyDown = [&](int32_t key) { return key == KEY_SPACE && io.NowMs() % 200 < 40; };
  EXPECT_THROW(PlayMatch(g, io), GameError);
  EXPECT_EQ(g.questionNo, 3);
  EXPECT_EQ(io.LogWith("PrintAt(8,224,").size(), 3u);
}

}  // namespace
