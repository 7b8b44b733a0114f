// Whole matches and the answer window on the virtual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "MatchDriver.h"
#include "MatchFixture.h"
#include "Pixels.h"
#include "match/PlayMatch.h"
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
  static MatchDriver::Answer Correct(const GameState& g, int32_t at) {
    return {g.correctChoice + 1, at, 150};
  }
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
  const auto wrong = Play([](const GameState& s) { return MatchDriver::Answer{(s.correctChoice + 1) % 4 + 1}; });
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
  void Open(uint64_t elapsedMs) {
    g.questionStart = static_cast<int32_t>(io.PeekTick());
    g.playerAnswer = -1;
    g.correctChoice = 1;
    io.Advance(elapsedMs);
    io.ClearLog();
  }
};

TEST_F(AnswerWindowTest, PointsByTheMomentOfTheAnswer) {
  struct Case {
    uint64_t elapsed;
    int16_t points;
  };
  for (const Case& c : {Case{0, 10}, Case{1999, 10}, Case{2000, 9}, Case{3500, 8}, Case{9500, 2},
                        Case{9999, 2}, Case{10000, 1}, Case{10090, 1}}) {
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
  for (const Case& c : {Case{0, 436, 635}, Case{49, 436, 635}, Case{50, 436, 634}, Case{5000, 436, 535},
                        Case{9950, 436, 436}, Case{9999, 436, 436}, Case{10000, 435, 436}, Case{10049, 435, 436},
                        Case{10100, 433, 436}}) {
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

TEST_F(MatchFlowTest, TheKeyReleaseWaitSleepsBetweenQueriesAndACloseWaitsForTheRelease) {
  io.Press(KEY_1 + 1, 0, 3000);  // key 2 held for three seconds from before the question
  io.closeAt = 500;              // the close box is clicked while it is held
  EXPECT_THROW(PlayMatch(g, io), CloseRequested);
  // The close took effect at the first pump, once the key had come up and the window opened.
  EXPECT_GE(io.NowMs(), 3000u);
  EXPECT_GE(static_cast<uint32_t>(g.questionStart) - 1000u, 3000u);
  // About one query per millisecond of the hold, not hundreds of thousands.
  EXPECT_GE(io.sleeps, 2900);
  EXPECT_LT(io.keyQueries, 3200);
}

TEST_F(MatchFlowTest, LaterKeysAreIgnoredAndTheWindowRunsItsTenSeconds) {
  g.questionStart = 0;  // no window has opened yet; the clock starts at tick 1000
  io.keyDown = [&](int32_t key) {
    if (g.questionStart == 0) return false;
    const auto elapsed = static_cast<int32_t>(io.PeekTick() - static_cast<uint32_t>(g.questionStart));
    if (key == KEY_1) return elapsed >= 1000 && elapsed < 1100;
    if (key == KEY_1 + 3) return elapsed >= 2000 && elapsed < 9000;
    return false;
  };
  uint64_t judgedAt = 0;
  io.onPump = [&] {
    if (!io.LogWith("PrintAt(8,224,").empty()) {
      judgedAt = io.NowMs();
      throw CloseRequested{};
    }
  };
  EXPECT_THROW(PlayMatch(g, io), CloseRequested);
  EXPECT_EQ(g.playerAnswer, 0);
  EXPECT_EQ(io.LogWith("PrintAt(12,").size(), 1u);  // one star, on the first choice
  const uint64_t windowEnd = judgedAt - (static_cast<uint32_t>(g.questionStart) - 1000u);
  EXPECT_GT(windowEnd, 10000u);
  EXPECT_LT(windowEnd, 10300u);
  // The bar is cleared before the judgement draws its panel.
  const auto& log = io.Log();
  const auto panel = std::find(log.begin(), log.end(), "FillBox(468,92,631,215,black)");
  const auto judged = std::find(log.rbegin(), log.rend(), "FillBox(468,92,631,215,black)");
  ASSERT_NE(panel, log.end());
  EXPECT_EQ(*(judged + 1), "FillBox(436,4,636,24,black)");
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
