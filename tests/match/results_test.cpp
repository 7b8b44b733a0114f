// The final ranking, and the routine that shows it and waits for Space.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "conduct/Results.h"
#include "match/Rank.h"

namespace {

const std::vector<std::string> kNames = {"太郎", "次郎", "三郎", "四郎"};

// The names in the order of the ranking.
std::vector<std::string> Names(const Ranking& ranking) {
  std::vector<std::string> names;
  for (const RankingRow& row : ranking) names.push_back(row.name);
  return names;
}

TEST(RankTest, TheSortLetsEqualScoresChangePlaces) {
  using V = std::vector<std::string>;
  struct Case {
    std::array<int16_t, kParticipantCount> scores;
    V names;
  };
  for (const Case& c : {Case{{0, 0, 0, 0, 1}, V{"あなた", "次郎", "三郎", "四郎", "太郎"}},
                        Case{{30, 30, 50, 10, 20}, V{"三郎", "次郎", "太郎", "あなた", "四郎"}},
                        Case{{0, 0, 0, 0, 0}, V{"太郎", "次郎", "三郎", "四郎", "あなた"}},
                        Case{{5, 9, 9, 9, 9}, V{"次郎", "三郎", "四郎", "あなた", "太郎"}}}) {
    EXPECT_EQ(Names(RankParticipants(kNames, c.scores, {})), c.names);
  }
}

TEST(RankTest, RowsCarryTheirParticipantScoreAndCountWhateverTheCount) {
  // Equal scores with different counts: the higher count does not win.
  const Ranking r = RankParticipants(kNames, {100, 0, 5, 3, 5}, {10, 0, 3, 1, 4});
  EXPECT_EQ(r[0].participant, 0);
  EXPECT_EQ(r[1].participant, 2);
  EXPECT_EQ(r[1].correctCount, 3);
  EXPECT_EQ(r[2].participant, PLAYER);
  EXPECT_EQ(r[2].score, 5);
  EXPECT_EQ(r[2].correctCount, 4);
  EXPECT_EQ(r[4].participant, 1);
}

class ResultsTest : public MatchFixture {};

TEST_F(ResultsTest, SpaceHeldFromTheJudgementDoesNotLeave) {
  io.Press(KEY_SPACE, 0, 300);
  io.Press(KEY_SPACE, 400, 450);
  g.score = {100, 0, 5, 3, 4};
  ShowResults(g, io);
  EXPECT_GE(io.NowMs(), 400u);
  EXPECT_EQ(g.score, (std::array<int16_t, kParticipantCount>{100, 0, 5, 3, 4}));  // the state is only read
  EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(112,56,\"１位　太郎\") 16 white"));
}

}  // namespace
