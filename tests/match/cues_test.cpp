// Which sound cues a question and a match produce.
#include <gtest/gtest.h>

#include "match/Cues.h"
#include "match/Rank.h"
#include "match/Scoring.h"
#include "state/GameState.h"

namespace {

const std::vector<std::string> kNames = {"太郎", "次郎", "三郎", "四郎"};

TEST(TickDueTest, OnceInThePollCycleThatReachesEachOfTheLastThreeSeconds) {
  struct Case {
    int32_t before, now;
    bool due;
  };
  for (const Case& c : {Case{6900, 7000, true}, Case{6999, 7001, true}, Case{7000, 7100, false},
                        Case{6800, 6999, false}, Case{7950, 8050, true}, Case{8950, 9010, true},
                        Case{9000, 9100, false}, Case{9900, 10001, false}, Case{0, 100, false},
                        // A cycle held up across two marks still ticks once.
                        Case{6950, 8050, true}}) {
    EXPECT_EQ(TickDue(c.before, c.now, false), c.due) << c.before << " to " << c.now;
    // Once the player has answered, no tick at all.
    EXPECT_FALSE(TickDue(c.before, c.now, true)) << c.before << " to " << c.now;
  }
}

TEST(TickDueTest, CyclesOfAWholeWindowTickThreeTimes) {
  // Cycles as the answer window runs them: 100 ms and a little drawing each.
  for (int32_t start : {0, 3, 57, 99}) {
    int ticks = 0;
    for (int32_t before = start, now = start + 103; before <= 10000; before = now, now += 103) {
      ticks += TickDue(before, now, false) ? 1 : 0;
    }
    EXPECT_EQ(ticks, 3) << start;
  }
}

TEST(JudgementCueTest, CorrectForTheRightAnswerAndATimeOutItsOwn) {
  struct Case {
    int16_t answer;
    Cue cue;
  };
  for (const Case& c : {Case{2, Cue::Correct}, Case{1, Cue::Wrong}, Case{-1, Cue::TimeOut}}) {
    const QuestionResult r = ScoreQuestion(2, c.answer, {2, 0, 2, 1, 0}, {10, 7, 4, 6, 8}, kNames);
    EXPECT_EQ(JudgementCue(r), c.cue) << c.answer;
  }
}

TEST(ResultsCueTest, TheFlourishOnlyWhenThePlayerHoldsTheFirstRow) {
  struct Case {
    std::array<int16_t, kParticipantCount> scores;
    bool flourish;
  };
  for (const Case& c : {Case{{10, 20, 30, 40, 50}, true}, Case{{0, 0, 0, 0, 1}, true},
                        Case{{60, 20, 30, 40, 50}, false}, Case{{0, 0, 0, 0, 0}, false},
                        // Level on top: the sort decides, and here it puts 太郎 first.
                        Case{{50, 20, 30, 40, 50}, false}}) {
    const std::optional<Cue> cue = ResultsCue(RankParticipants(kNames, c.scores, {}));
    EXPECT_EQ(cue == Cue::Flourish, c.flourish);
    EXPECT_EQ(cue.has_value(), c.flourish);
  }
}

}  // namespace
