// The match's question order and each question's choices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedPlatform.h"
#include "conduct/Dealing.h"
#include "match/Deck.h"
#include "match/Roster.h"
#include "state/GameState.h"
#include "text/GameError.h"

namespace {

using ::testing::HasSubstr;

// A draw r that gives floor(r x n) = k.
double DrawFor(int k, int n) { return (k + 0.5) / n; }

class DeckTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadOpponents(g); }
  void AddRows(const std::vector<std::string>& choices) {
    for (const auto& c : choices) {
      g.quizQuestion.push_back("問題");
      g.quizChoices.push_back(c);
      g.quizCategory.push_back(0);
      g.quizLine.push_back(static_cast<int64_t>(g.quizLine.size()) + 1);
    }
    g.quizLast = static_cast<int16_t>(g.quizQuestion.size() - 1);
    g.quizFile = "/games/quizdata.dat";
  }
  GameState g;
  ScriptedPlatform io;
};

TEST_F(DeckTest, TheFirstThreeSlashesSeparateTheChoices) {
  struct Case {
    std::string text;
    std::array<std::string, 4> pieces;
  };
  for (const Case& c : {Case{"A/B/C/D", {"A", "B", "C", "D"}}, Case{"A/B/C/D/E", {"A", "B", "C", "D/E"}},
                        Case{"A//C/D", {"A", "", "C", "D"}}, Case{"A/B/C/", {"A", "B", "C", ""}},
                        Case{"東京／大阪/京都/奈良/神戸", {"東京／大阪", "京都", "奈良", "神戸"}}}) {
    g = GameState{};
    LoadOpponents(g);
    AddRows({c.text});
    g.questionOrder = {0};
    g.questionNo = 0;
    for (int i = 0; i < 20; ++i) io.random.queue.push_back(0.0);  // every swap draws c = d
    const DealtChoices dealt = DealQuestion(g, io.random);
    EXPECT_EQ(dealt.text, c.pieces) << c.text;
    EXPECT_EQ(dealt.correctChoice, 0);
  }
}

TEST_F(DeckTest, SwapsFollowTheDrawsAndTrackTheCorrectChoice) {
  AddRows({"正解/誤1/誤2/正解"});  // two choices with the same text
  g.questionOrder = {0};
  g.questionNo = 0;
  g.gainedPoints = {3, 4, 5, 6, 7};
  // Step 1 swaps 0 and 2; step 2 swaps 2 and 3; the other eight draw c = d.
  for (int k : {0, 2, 2, 3}) io.random.queue.push_back(DrawFor(k, 4));
  for (int i = 0; i < 16; ++i) io.random.queue.push_back(DrawFor(1, 4));
  io.random.queue.push_back(0.999);  // left for whoever draws next
  PrepareQuestion(g, io);
  EXPECT_EQ(g.choiceText, (std::array<std::string, 4>{"誤2", "誤1", "正解", "正解"}));
  EXPECT_EQ(g.choiceCorrect, (std::array<int16_t, 4>{0, 0, 0, -1}));
  EXPECT_EQ(g.correctChoice, 3);
  EXPECT_EQ(io.random.draws, 20);
  EXPECT_EQ(g.gainedPoints, (std::array<int16_t, 5>{}));
  EXPECT_THAT(io.LogWith("PrintAt(40,"), ::testing::ElementsAre(HasSubstr("[1] 誤2"), HasSubstr("[2] 誤1"),
                                                                HasSubstr("[3] 正解"), HasSubstr("[4] 正解")));
}

TEST_F(DeckTest, FewerThanThreeSlashesStopWithTheRecordsLine) {
  AddRows({"A/B/C/D", "A/B/C"});
  g.questionOrder = {1, 0};
  g.questionNo = 0;
  try {
    PrepareQuestion(g, io);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_THAT(e.what(), HasSubstr("/games/quizdata.dat:2: "));
    EXPECT_THAT(e.what(), HasSubstr("「A/B/C」"));
  }
  EXPECT_TRUE(io.LogWith("FillBox").empty());  // nothing was drawn
}

TEST_F(DeckTest, ShuffleDrawsFromTheWholeRangeForEveryPosition) {
  AddRows({"a/b/c/d", "a/b/c/d", "a/b/c/d", "a/b/c/d"});
  // j = 3, 0, 3, 1: swaps (0,3) (1,0) (2,3) (3,1). Fisher-Yates would never draw j = 0 for i = 1.
  for (int j : {3, 0, 3, 1}) io.random.queue.push_back(DrawFor(j, 4));
  ShuffleQuestionOrder(g, io);
  EXPECT_EQ(g.questionOrder, (std::vector<int16_t>{1, 2, 0, 3}));
  EXPECT_EQ(io.random.draws, 4);
}

TEST_F(DeckTest, EveryMatchStartsFromFileOrderAndDealsAPermutation) {
  AddRows(std::vector<std::string>(37, "a/b/c/d"));
  for (int match = 0; match < 20; ++match) {
    ShuffleQuestionOrder(g, io);
    std::vector<int16_t> sorted = g.questionOrder;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 37; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
  }
}

TEST_F(DeckTest, TooFewQuestionsStopAtTheFirstMissingRow) {
  for (int rows : {0, 1, 9}) {
    g = GameState{};
    LoadOpponents(g);
    AddRows(std::vector<std::string>(static_cast<size_t>(rows), "a/b/c/d"));
    if (rows == 0) g.quizLast = -1;
    ShuffleQuestionOrder(g, io);
    g.questionNo = static_cast<int16_t>(rows);
    io.ClearLog();
    try {
      PrepareQuestion(g, io);
      FAIL() << rows;
    } catch (const GameError& e) {
      EXPECT_THAT(e.what(), HasSubstr("10 問")) << rows;
      EXPECT_THAT(e.what(), HasSubstr(std::to_string(rows) + " 問しかありません"));
    }
    EXPECT_TRUE(io.Log().empty());
  }
}

}  // namespace
