// Judging a question: the result line, the credits and the header.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/Judge.h"

namespace {

using ::testing::Contains;

class JudgeTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    g.correctChoice = 2;
    g.cpuAnswer = {2, 0, 2, 1, 0};
    g.cpuAnswered = {-1, -1, -1, -1, 0};
    g.gainedPoints = {10, 7, 4, 6, 0};
    g.score = {20, 10, 0, 5, 0};
    g.correctCount = {2, 1, 0, 1, 0};
    io.Press(KEY_SPACE, 10, 30);  // an ordinary press, 20 ms
  }
};

TEST_F(JudgeTest, ResultLinesByTheAnswer) {
  struct Case {
    int16_t answer;
    int16_t points;
    const char* line;
    int16_t score, count;
  };
  for (const Case& c : {Case{-1, 0, "時間切れ！", 7, 3}, Case{2, 8, "正解！　８点を獲得しました。", 15, 4},
                        Case{2, 10, "正解！　１０点を獲得しました。", 17, 4}, Case{1, 9, "不正解！", 7, 3}}) {
    g.score[PLAYER] = 7;
    g.correctCount[PLAYER] = 3;
    g.playerAnswer = c.answer;
    g.gainedPoints[PLAYER] = c.points;
    io.ClearLog();
    JudgeQuestion(g, io);
    EXPECT_THAT(io.Log(), Contains("PrintAt(8,224,\"" + std::string(c.line) + "\") 14 white"));
    EXPECT_EQ(g.score[PLAYER], c.score) << c.line;
    EXPECT_EQ(g.correctCount[PLAYER], c.count) << c.line;
    io.Press(KEY_SPACE, io.NowMs() + 50, io.NowMs() + 70);
  }
}

TEST_F(JudgeTest, OpponentsAreCreditedOnTheirPlannedAnswerAndTheHeaderRepainted) {
  g.playerAnswer = -1;
  g.cpuAnswered = {0, 0, 0, 0, 0};  // shown or not, the planned answer counts
  JudgeQuestion(g, io);
  EXPECT_EQ(g.score, (std::array<int16_t, 5>{30, 10, 4, 5, 0}));
  EXPECT_EQ(g.correctCount, (std::array<int16_t, 5>{3, 1, 1, 1, 0}));
  const std::vector<std::string> tail(io.Log().end() - 6, io.Log().end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "FillBox(96,0,375,24,black)",
                      "PrintAt(96,4,\"得点：  0\") 16 white",
                      "PrintAt(236,4,\"正解数： 0\") 16 white",
                      "PrintAt(8,224,\"時間切れ！\") 14 white",
                      "PrintAt(8,248,\"太郎さん、三郎さん、正解です！\") 14 white",
                      "PrintAt(8,272,\"【スペースキーで次へ】\") 14 yellow",
                  }));
  EXPECT_EQ(io.Log().front(), "FillBox(468,92,631,215,black)");  // the panel, all answers shown
}

TEST_F(JudgeTest, HeaderFieldsAreRightAligned) {
  g.playerAnswer = 2;
  g.gainedPoints[PLAYER] = 10;
  g.score[PLAYER] = 90;
  g.correctCount[PLAYER] = 9;
  JudgeQuestion(g, io);
  EXPECT_THAT(io.Log(), Contains("PrintAt(96,4,\"得点：100\") 16 white"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(236,4,\"正解数：10\") 16 white"));
}

TEST_F(JudgeTest, WhoAnsweredCorrectly) {
  g.playerAnswer = 2;
  EXPECT_EQ(CorrectAnswerersText(g), "あなた、太郎さん、三郎さん、正解です！");
  g.cpuAnswer = {2, 2, 2, 2, 0};
  EXPECT_EQ(CorrectAnswerersText(g), "おみごと、全員正解です！");
  g.playerAnswer = -1;
  EXPECT_EQ(CorrectAnswerersText(g), "太郎さん、次郎さん、三郎さん、四郎さん、正解です！");
  g.cpuAnswer = {0, 0, 1, 3, 0};
  EXPECT_EQ(CorrectAnswerersText(g), "正解者はいませんでした。");
}

TEST_F(JudgeTest, AllFiveCorrectEachGainTheirOwnPoints) {
  g.playerAnswer = 2;
  g.gainedPoints[PLAYER] = 3;
  g.cpuAnswer = {2, 2, 2, 2, 0};
  JudgeQuestion(g, io);
  EXPECT_EQ(g.score, (std::array<int16_t, 5>{30, 17, 4, 11, 3}));
  EXPECT_EQ(g.correctCount, (std::array<int16_t, 5>{3, 2, 1, 2, 1}));
}

}  // namespace
