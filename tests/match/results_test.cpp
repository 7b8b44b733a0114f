// The final results: the ranking and its two overlaid texts per row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/Results.h"

namespace {

class ResultsTest : public MatchFixture {
 protected:
  // The names in the order the screen ranks them.
  std::vector<std::string> Ranking(std::array<int16_t, 5> scores) {
    g.score = scores;
    io.ClearLog();
    io.Press(KEY_SPACE, io.NowMs() + 50, io.NowMs() + 70);
    ShowResults(g, io);
    std::vector<std::string> names;
    for (const auto& e : io.LogWith("位　")) {
      const auto name = e.find("位　");
      const auto end = e.find('"', name);
      const std::string rest = e.substr(name + std::string("位　").size(), end - name - std::string("位　").size());
      if (rest.rfind("　", 0) != 0) names.push_back(rest);  // skip the result texts
    }
    return names;
  }
};

TEST_F(ResultsTest, TheSortLetsEqualScoresChangePlaces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Ranking({0, 0, 0, 0, 1}), (V{"あなた", "次郎", "三郎", "四郎", "太郎"}));
  EXPECT_EQ(Ranking({30, 30, 50, 10, 20}), (V{"三郎", "次郎", "太郎", "あなた", "四郎"}));
  EXPECT_EQ(Ranking({0, 0, 0, 0, 0}), (V{"太郎", "次郎", "三郎", "四郎", "あなた"}));
  EXPECT_EQ(Ranking({5, 9, 9, 9, 9}), (V{"次郎", "三郎", "四郎", "あなた", "太郎"}));
}

TEST_F(ResultsTest, TheScreenShowsRanksScoresAndCountsInFullWidth) {
  g.correctCount = {10, 0, 3, 1, 2};
  Ranking({100, 0, 5, 3, 4});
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
  EXPECT_EQ(g.score, (std::array<int16_t, 5>{100, 0, 5, 3, 4}));  // the state is only read
}

TEST_F(ResultsTest, SpaceHeldFromTheJudgementDoesNotLeave) {
  io.Press(KEY_SPACE, 0, 300);
  io.Press(KEY_SPACE, 400, 450);
  ShowResults(g, io);
  EXPECT_GE(io.NowMs(), 400u);
}

}  // namespace
