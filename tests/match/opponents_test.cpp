// The opponents: answer times and answers by speed and skill, their reveal, the panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "Pixels.h"
#include "conduct/OpponentAnswers.h"
#include "conduct/Views.h"
#include "match/Opponents.h"
#include "screens/AnswerPanel.h"
#include "text/GameError.h"

namespace {

using ::testing::HasSubstr;

class OpponentsTest : public MatchFixture {};

TEST_F(OpponentsTest, TheRosterIsLoadedInOrder) {
  EXPECT_EQ(g.cpuName, (std::vector<std::string>{"太郎", "次郎", "三郎", "四郎"}));
  EXPECT_EQ(g.cpuSpeed, (std::vector<int16_t>{5, 3, 2, 4}));
  EXPECT_EQ(g.cpuSkill, (std::vector<std::string>{"351342", "325535", "333423", "344211"}));
}

// The earliest and latest moment each opponent answers, by category: 13 s less a second per
// point of speed and a second and a half per point of skill, less up to 999 ms of chance; an
// answer due before 1 s comes between 1000 and 1499 ms instead.
TEST_F(OpponentsTest, EachOpponentAnswersBetweenItsEarliestAndLatestMoment) {
  struct Window {
    int32_t earliest, latest;
  };
  // 太郎 (speed 5), 次郎 (3), 三郎 (2), 四郎 (4); categories 0 to 5, and 6 beyond the skill digits.
  const Window windows[7][4] = {
      {{2501, 3500}, {4501, 5500}, {5501, 6500}, {3501, 4500}},
      {{1000, 1499}, {6001, 7000}, {5501, 6500}, {2001, 3000}},  // 太郎 is always due before 1 s
      {{5501, 6500}, {1501, 2500}, {5501, 6500}, {2001, 3000}},
      {{2501, 3500}, {1501, 2500}, {4001, 5000}, {5001, 6000}},
      {{1001, 2000}, {4501, 5500}, {7001, 8000}, {6501, 7500}},
      {{4001, 5000}, {1501, 2500}, {5501, 6500}, {6501, 7500}},
      {{7001, 8000}, {9001, 10000}, {10001, 11000}, {8001, 9000}},
  };
  constexpr double kAlmostOne = 0.999999;
  const GameState loaded = g;
  for (int16_t category = 0; category <= 6; ++category) {
    for (size_t i = 0; i < 4; ++i) {
      // The opponent plays first, so that the first draws are its own.
      g = loaded;
      std::swap(g.cpuSpeed[0], g.cpuSpeed[i]);
      std::swap(g.cpuSkill[0], g.cpuSkill[i]);
      SetQuestion(0, category);
      // The latest: no chance taken off (or, when due before 1 s, the latest of the redraw).
      io.random.queue = {0.0, kAlmostOne};
      PlanOpponentAnswers(g, io);
      const int32_t latest = g.cpuAnswerTime[0];
      // The earliest: all the chance taken off (or the earliest of the redraw).
      io.random.queue = {kAlmostOne, 0.0};
      PlanOpponentAnswers(g, io);
      const int32_t earliest = g.cpuAnswerTime[0];
      const Window& w = windows[category][i];
      EXPECT_EQ(earliest, w.earliest) << loaded.cpuName[i] << " category " << category;
      EXPECT_EQ(latest, w.latest) << loaded.cpuName[i] << " category " << category;
    }
  }
}

TEST_F(OpponentsTest, InCategoryZeroTheyAlwaysAnswerInTheSameOrder) {
  // Their windows do not overlap there: 太郎 (speed 5), then 四郎 (4), 次郎 (3), 三郎 (2).
  SetQuestion(0, 0);
  for (int round = 0; round < 200; ++round) {
    PlanOpponentAnswers(g, io);
    EXPECT_LT(g.cpuAnswerTime[0], g.cpuAnswerTime[3]);
    EXPECT_LT(g.cpuAnswerTime[3], g.cpuAnswerTime[1]);
    EXPECT_LT(g.cpuAnswerTime[1], g.cpuAnswerTime[2]);
  }
}

TEST_F(OpponentsTest, EveryOpponentAnswersWithinTheWindowInEveryCategory) {
  for (int16_t category = 0; category <= 5; ++category) {
    SetQuestion(0, category);
    for (int round = 0; round < 100; ++round) {
      PlanOpponentAnswers(g, io);
      for (size_t i = 0; i < 4; ++i) EXPECT_LE(g.cpuAnswerTime[i], 8000) << g.cpuName[i];
    }
  }
}

TEST_F(OpponentsTest, DrawsComeInTheStatedOrder) {
  SetQuestion(0, 1);  // 太郎 has skill 5 here: his first time is always redrawn
  g.correctChoice = 2;
  auto& q = io.random.queue;
  // 太郎: r1, r2 (time below 1000), r3 fails the roll (95 >= 95), r4 picks choice 0.
  q = {0.3, 0.5, 0.95, DrawFor(0, 4),
       // 次郎 (speed 3, skill 2): r1, r3 passes (49 < 50).
       0.0, 0.49,
       // 三郎 (speed 2, skill 3): r1, r3 passes.
       0.999, 0.0,
       // 四郎 (speed 4, skill 4): r1, r3 fails (80 >= 80), r4 picks choice 3.
       0.25, 0.80, DrawFor(3, 4)};
  PlanOpponentAnswers(g, io);
  EXPECT_TRUE(q.empty());
  EXPECT_EQ(g.cpuAnswerTime, (std::array<int32_t, 5>{1250, 7000, 5501, 2750, 0}));
  EXPECT_EQ(g.cpuAnswer, (std::array<int16_t, 5>{0, 2, 2, 3, 0}));
  EXPECT_EQ(g.cpuAnswered, (std::array<int16_t, 5>{}));
}

TEST_F(OpponentsTest, ACategoryBeyondTheSkillDigitsPlaysAsSkillZero) {
  SetQuestion(0, 6);
  g.correctChoice = 1;
  // Skill 0: the time is 13000 - 1000 x speed - r1; the threshold is 20.
  io.random.queue = {0.0, 0.19, 0.0, 0.20, DrawFor(3, 4), 0.0, 0.0, 0.0, 0.0};
  PlanOpponentAnswers(g, io);
  EXPECT_EQ(g.cpuAnswerTime[0], 8000);
  EXPECT_EQ(g.cpuAnswer[0], 1);
  EXPECT_EQ(g.cpuAnswer[1], 3);
}

TEST_F(OpponentsTest, ANegativeCategoryStopsTheGameNamingTheRecord) {
  SetQuestion(4, -1);
  try {
    PlanOpponentAnswers(g, io);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_THAT(e.what(), HasSubstr("/games/quizdata.dat:5: "));
    EXPECT_THAT(e.what(), HasSubstr("-1"));
  }
}

// Who is due at a moment: those not yet shown whose moment has come, in roster order.
TEST_F(OpponentsTest, TheOpponentsDueAreTheUnshownWhoseMomentCame) {
  struct Case {
    std::array<int32_t, 5> time;
    std::array<int16_t, 5> answered;
    int32_t elapsed;
    std::vector<size_t> due;
  };
  for (const Case& c : {Case{{1000, 1000, 7500, 9000, 0}, {0, 0, 0, 0, 0}, 999, {}},
                        Case{{1000, 1000, 7500, 9000, 0}, {0, 0, 0, 0, 0}, 1000, {0, 1}},
                        Case{{1000, 1000, 7500, 9000, 0}, {-1, -1, 0, 0, 0}, 8000, {2}},
                        Case{{1000, 10000, 10001, 12000, 0}, {-1, 0, 0, 0, 0}, 30000, {1, 2, 3}}}) {
    g.cpuAnswerTime = c.time;
    g.cpuAnswered = c.answered;
    EXPECT_EQ(OpponentsDue(g, c.elapsed), c.due) << c.elapsed;
  }
}

// Who was missed once the window closed: nobody when it ran on time; after a stall, those not
// shown whose moment came within the ten seconds, never one whose moment came after them.
TEST_F(OpponentsTest, TheOpponentsMissedAreThoseAStallKeptFromBeingShown) {
  struct Case {
    int32_t lastLook;
    int32_t closedAt;
    std::vector<size_t> missed;
  };
  g.cpuAnswerTime = {1000, 9990, 10000, 10001, 0};
  g.cpuAnswered = {-1, 0, 0, 0, 0};
  for (const Case& c :
       {Case{9950, 10052, {}}, Case{9900, 10900, {}}, Case{9900, 10901, {1, 2}}, Case{500, 15600, {1, 2}}}) {
    EXPECT_EQ(OpponentsMissed(g, c.lastLook, c.closedAt), c.missed) << c.lastLook << " " << c.closedAt;
  }
}

TEST_F(OpponentsTest, RevealShowsAStarThenTheDigitAfterThePlayerAnswers) {
  g.questionStart = static_cast<int32_t>(io.PeekTick());
  g.cpuAnswerTime = {1000, 1000, 7500, 9000, 0};
  g.cpuAnswer = {2, 0, 1, 3, 0};
  g.playerAnswer = -1;
  io.Advance(999);
  RevealOpponentAnswers(g, io);
  EXPECT_TRUE(io.LogWith("PrintAt").empty());

  io.Advance(1);
  RevealOpponentAnswers(g, io);
  // Two opponents due in one cycle are shown in index order.
  EXPECT_EQ(io.LogWith("PrintAt"), (std::vector<std::string>{"PrintAt(472,120,\"　　　　：★\") 16 white",
                                                             "PrintAt(472,144,\"　　　　：★\") 16 white"}));
  EXPECT_EQ(g.cpuAnswered, (std::array<int16_t, 5>{-1, -1, 0, 0, 0}));
  EXPECT_EQ(g.gainedPoints[0], 10);  // shown at 1 s: 11 - 1 = 10

  g.playerAnswer = 0;
  io.ClearLog();
  io.Advance(6500);
  RevealOpponentAnswers(g, io);
  EXPECT_EQ(io.LogWith("PrintAt"), (std::vector<std::string>{"PrintAt(472,168,\"　　　　：２\") 16 white"}));
  EXPECT_EQ(g.gainedPoints[2], 4);  // shown at 7.5 s
  RevealOpponentAnswers(g, io);
  EXPECT_EQ(io.LogWith("PrintAt").size(), 1u);  // shown once
}

TEST_F(OpponentsTest, EachRevealTakesItsPointsFromItsOwnTickReading) {
  g.questionStart = static_cast<int32_t>(io.PeekTick());
  g.cpuAnswerTime = {1000, 1000, 20000, 20000, 0};
  g.playerAnswer = -1;
  io.Advance(1998);
  io.tickStepUs = 1000;          // each reading moves the clock a millisecond
  RevealOpponentAnswers(g, io);  // reads 1998 ms to decide, then 1999 and 2000 for the points
  EXPECT_EQ(g.gainedPoints[0], 10);
  EXPECT_EQ(g.gainedPoints[1], 9);
}

TEST_F(OpponentsTest, ThePanelInBothForms) {
  g.cpuAnswered = {-1, 0, -1, 0, 0};  // left over from a question before
  g.cpuAnswer = {3, 1, 0, 2, 0};
  io.Window().SetTextStyle(16, Colour::White);
  DrawAnswerPanel(io.Window(), PanelOf(g), false);
  const std::vector<std::string> blank = {
      "FrameBox(468,92,631,215,white)",     "PrintAt(472,96,\"他者の回答\") 16 white",
      "PrintAt(472,120,\"太郎\") 16 white", "PrintAt(472,120,\"　　　　：\") 16 white",
      "PrintAt(472,144,\"次郎\") 16 white", "PrintAt(472,144,\"　　　　：\") 16 white",
      "PrintAt(472,168,\"三郎\") 16 white", "PrintAt(472,168,\"　　　　：\") 16 white",
      "PrintAt(472,192,\"四郎\") 16 white", "PrintAt(472,192,\"　　　　：\") 16 white"};
  EXPECT_EQ(io.Log(), blank);

  io.ClearLog();
  DrawAnswerPanel(io.Window(), PanelOf(g), true);
  EXPECT_EQ(io.Log().front(), "FillBox(468,92,631,215,black)");
  EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(472,120,\"　　　　：４\") 16 white"));
  EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(472,144,\"　　　　：\") 16 white"));
  EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(472,168,\"　　　　：１\") 16 white"));
  EXPECT_TRUE(IsColour(io.Window(), 631, 215, Colour::White));
}

}  // namespace
