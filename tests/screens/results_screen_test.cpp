// The final results: ranks, names, scores and counts in full-width columns.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "screens/ResultsScreen.h"

namespace {

class ResultsScreenTest : public MatchFixture {};

TEST_F(ResultsScreenTest, TheScreenShowsRanksScoresAndCountsInFullWidth) {
  const Ranking ranking = {RankingRow{0, "太郎", 100, 10}, RankingRow{2, "三郎", 5, 3},
                           RankingRow{PLAYER, "あなた", 4, 2}, RankingRow{3, "四郎", 3, 1},
                           RankingRow{1, "次郎", 0, 0}};
  DrawResults(io.Window(), ranking);
  const std::vector<std::string> expected = {
      "FillBox(0,0,640,320,black)",
      "PrintAt(256,24,\"最　終　結　果\") 16 cyan",
      "PrintAt(112,56,\"１位　太郎\") 16 white",
      "PrintAt(112,56,\"１位　　　　　　１００点　１０問正解\") 16 white",
      "PrintAt(112,88,\"２位　三郎\") 16 white",
      "PrintAt(112,88,\"２位　　　　　　　　５点　　３問正解\") 16 white",
      "PrintAt(112,120,\"３位　あなた\") 16 white",
      "PrintAt(112,120,\"３位　　　　　　　　４点　　２問正解\") 16 white",
      "PrintAt(112,152,\"４位　四郎\") 16 white",
      "PrintAt(112,152,\"４位　　　　　　　　３点　　１問正解\") 16 white",
      "PrintAt(112,184,\"５位　次郎\") 16 white",
      "PrintAt(112,184,\"５位　　　　　　　　０点　　０問正解\") 16 white",
      "PrintAt(128,272,\"【スペースキーでタイトルへ戻る】\") 16 yellow",
  };
  EXPECT_EQ(io.Log(), expected);
}

}  // namespace
