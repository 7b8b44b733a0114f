// The judgement drawn over the question's screen: the panel, the tally, the result lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "Pixels.h"
#include "screens/JudgementScreen.h"

namespace {

// The expected log shows how each row is drawn. A true row shows its number plus one in full
// width, so 2 becomes "３" and 0 becomes "１". A false row shows a blank after the colon.
PanelRows Panel() {
  return {PanelRow{"太郎", true, 2}, PanelRow{"次郎", false, 0}, PanelRow{"三郎", true, 0},
          PanelRow{"四郎", true, 3}};
}

class JudgementScreenTest : public MatchFixture {};

// The panel is cleared and framed, and each name is overdrawn by its colon line at the same point.
// Then only the tally strip, x 96..375, is cleared and redrawn. The result lines follow at size
// 14, and last the yellow prompt.
TEST_F(JudgementScreenTest, DrawsThePanelTheTallyAndTheLinesInOrder) {
  QuestionResult result;
  result.resultLine = "時間切れ！";
  result.answerersLine = "太郎さん、三郎さん、正解です！";
  DrawJudgement(io.Window(), Panel(), {0, 0}, result);
  const std::vector<std::string> expected = {
      "FillBox(468,92,631,215,black)",
      "FrameBox(468,92,631,215,white)",
      "PrintAt(472,96,\"他者の回答\") 16 white",
      "PrintAt(472,120,\"太郎\") 16 white",
      "PrintAt(472,120,\"　　　　：３\") 16 white",
      "PrintAt(472,144,\"次郎\") 16 white",
      "PrintAt(472,144,\"　　　　：\") 16 white",
      "PrintAt(472,168,\"三郎\") 16 white",
      "PrintAt(472,168,\"　　　　：１\") 16 white",
      "PrintAt(472,192,\"四郎\") 16 white",
      "PrintAt(472,192,\"　　　　：４\") 16 white",
      "FillBox(96,0,375,24,black)",
      "PrintAt(96,4,\"得点：  0\") 16 white",
      "PrintAt(236,4,\"正解数： 0\") 16 white",
      "PrintAt(8,224,\"時間切れ！\") 14 white",
      "PrintAt(8,248,\"太郎さん、三郎さん、正解です！\") 14 white",
      "PrintAt(8,272,\"【スペースキーで次へ】\") 14 yellow",
  };
  EXPECT_EQ(io.Log(), expected);
}

// The score is right-aligned in 3 characters and the count in 2, so 7 becomes "  7" and 10 becomes
// "10".
TEST_F(JudgementScreenTest, TallyFieldsAreRightAligned) {
  struct Case {
    int16_t score, count;
    const char* scoreText;
    const char* countText;
  };
  for (const Case& c : {Case{7, 3, "得点：  7", "正解数： 3"}, Case{100, 10, "得点：100", "正解数：10"}}) {
    io.ClearLog();
    DrawJudgement(io.Window(), Panel(), {c.score, c.count}, QuestionResult{});
    EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(96,4,\"" + std::string(c.scoreText) + "\") 16 white"));
    EXPECT_THAT(io.Log(), ::testing::Contains("PrintAt(236,4,\"" + std::string(c.countText) + "\") 16 white"));
  }
}

// The judgement clears only x 96..375 of the header, so the question number at x 8 and "TIME:" at
// x 376 keep their ink.
TEST_F(JudgementScreenTest, TheQuestionNumberAndTheTimeLabelStay) {
  Canvas& w = io.Window();
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(8, 4, "第3問");
  w.PrintAt(376, 4, "TIME:");
  DrawJudgement(w, Panel(), {10, 1}, QuestionResult{});
  EXPECT_GT(CountLit(w, 8, 4, 90, 24), 20);
  EXPECT_GT(CountLit(w, 376, 4, 430, 24), 20);
}

}  // namespace
