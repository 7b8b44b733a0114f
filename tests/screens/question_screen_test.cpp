// The question screen: header, the wrapped question text, choices and the blank panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "Pixels.h"
#include "conduct/Views.h"
#include "screens/QuestionScreen.h"

namespace {

using ::testing::Contains;

class QuestionScreenTest : public MatchFixture {
 protected:
  // The characters of the question text as drawn: "x,y:c" for each.
  std::vector<std::string> Draw(const std::string& text) {
    // The log is cleared so that only this draw's entries are read.
    io.ClearLog();
    DrawQuestion(io, HeaderOf(g), PanelOf(g), text, {"東京", "大阪", "京都", "奈良"});
    std::vector<std::string> out;
    for (const auto& e : io.LogWith("Print(")) {
      if (e.rfind("Print(", 0) != 0) continue;
      const auto open = e.find('(') + 1, comma = e.find(",\"");
      out.push_back(e.substr(open, comma - open) + ":" + e.substr(comma + 2, e.find("\")") - comma - 2));
    }
    return out;
  }
  // Expectations are measured from the size-16 face, so they hold for whatever advances the face
  // has.
  int full() { return io.Window().FontOf(16).Advance(U'あ'); }
  int half() { return io.Window().FontOf(16).Advance(U'a'); }
  int line() { return io.Window().LineHeight(); }
  std::string At(int x, int y, const std::string& c) {
    return std::to_string(x) + "," + std::to_string(y) + ":" + c;
  }
};

// questionNo is zero-based, so 9 is shown as 第10問. cpuAnswered is set but the panel must stay
// blank.
TEST_F(QuestionScreenTest, DrawsTheWholeScreenInOrder) {
  g.questionNo = 9;
  g.score[PLAYER] = 7;
  g.correctCount[PLAYER] = 3;
  g.cpuAnswered = {-1, -1, -1, -1, 0};  // the previous question's state does not show
  Draw("問");
  const auto& log = io.Log();
  const std::vector<std::string> head(log.begin(), log.begin() + 8);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "FillBox(0,0,639,319,black)", "FrameBox(4,28,635,77,white)",
                      "PrintAt(8,4,\"第10問\") 16 white", "PrintAt(96,4,\"得点：  7\") 16 white",
                      "PrintAt(236,4,\"正解数： 3\") 16 white", "PrintAt(376,4,\"TIME:\") 16 white",
                      "FrameBox(468,92,631,215,white)", "PrintAt(472,96,\"他者の回答\") 16 white"}));
  // The last six entries are the choices frame, the four choices 24 pixels apart from y 108, and
  // finally Refresh.
  const std::vector<std::string> tail(log.end() - 6, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "FrameBox(4,104,447,207,white)", "PrintAt(40,108,\"[1] 東京\") 16 white",
                      "PrintAt(40,132,\"[2] 大阪\") 16 white", "PrintAt(40,156,\"[3] 京都\") 16 white",
                      "PrintAt(40,180,\"[4] 奈良\") 16 white", "Refresh"}));
  EXPECT_EQ(io.LogWith("　　　　：\"").size(), 4u);  // four blank answers, no digits
  EXPECT_THAT(log, Contains("Print(8,32,\"問\") 16 white"));
}

TEST_F(QuestionScreenTest, HeaderFieldsAtTheirWidths) {
  struct Case {
    int16_t no, score, count;
    const char* number;
    const char* scoreText;
    const char* countText;
  };
  for (const Case& c : {Case{0, 0, 0, "第1問", "得点：  0", "正解数： 0"},
                        Case{9, 100, 10, "第10問", "得点：100", "正解数：10"}}) {
    g.questionNo = c.no;
    g.score[PLAYER] = c.score;
    g.correctCount[PLAYER] = c.count;
    Draw("");
    EXPECT_THAT(io.Log(), Contains("PrintAt(8,4,\"" + std::string(c.number) + "\") 16 white"));
    EXPECT_THAT(io.Log(), Contains("PrintAt(96,4,\"" + std::string(c.scoreText) + "\") 16 white"));
    EXPECT_THAT(io.Log(), Contains("PrintAt(236,4,\"" + std::string(c.countText) + "\") 16 white"));
  }
}

// Starts from as many full-width characters as fit in 631 − 8 = 623 pixels. It drops one at a time
// until the remainder is a whole number of half-width advances, so the last character ends exactly
// at 631.
TEST_F(QuestionScreenTest, ACharacterEndingExactlyAt631StaysOnItsLine) {
  // Full-width and half-width characters whose advances add up to 631 exactly.
  int fulls = (631 - 8) / full();
  while (fulls >= 0 && (631 - 8 - fulls * full()) % half() != 0) --fulls;
  ASSERT_GE(fulls, 0) << "the face's advances do not reach 631 exactly";
  const int halves = (631 - 8 - fulls * full()) / half();
  std::string text;
  for (int i = 0; i < fulls; ++i) text += "あ";
  text += std::string(static_cast<size_t>(halves), 'a');
  const int count = fulls + halves;
  const auto drawn = Draw(text + "い");
  ASSERT_EQ(drawn.size(), static_cast<size_t>(count) + 1);
  EXPECT_EQ(drawn[static_cast<size_t>(count) - 1], At(631 - half(), 32, "a"));
  EXPECT_EQ(drawn.back(), At(8, 32 + line(), "い"));  // beyond 631: the next line
}

TEST_F(QuestionScreenTest, TextIsCutAfterTwoLinesWithoutAMark) {
  const int perLine = (631 - 8) / full();
  std::string text;
  for (int i = 0; i < 3 * perLine; ++i) text += "字";
  const auto drawn = Draw(text);
  // Three lines' worth of characters are given, but only two lines are drawn, with no continuation
  // mark.
  EXPECT_EQ(drawn.size(), static_cast<size_t>(2 * perLine));
  EXPECT_EQ(drawn.back(), At(8 + (perLine - 1) * full(), 32 + line(), "字"));
  // Half-width characters take their own advance: about twice as many fit on a line.
  const auto halves = Draw(std::string(200, 'x'));
  // 200 half-width characters exceed two lines, so the count depends on the half-width advance
  // alone.
  EXPECT_EQ(halves.size(), static_cast<size_t>(2 * ((631 - 8) / half())));
}

// A backquote ends the line. A break that would start a third line ends the text instead, as two
// marks in a row or a mark on the second line show.
TEST_F(QuestionScreenTest, BreakMarks) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, const char*>> drawn;  // line and character
  };
  const std::vector<Case> cases = {
      {"BreaksTheLine", "あ`い", {{0, "あ"}, {1, "い"}}},
      {"LeadingMarkLeavesTheFirstLineEmpty", "`い", {{1, "い"}}},
      {"TwoMarksEndTheText", "あ``い", {{0, "あ"}}},
      {"AMarkOnTheSecondLineEnds", "あ`い`う", {{0, "あ"}, {1, "い"}}},
      {"EmptyText", "", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> want;
    // Rebuilds the expected positions: x returns to 8 on each new line and moves by one full-width
    // advance per character, since every case uses full-width characters.
    int previousLine = -1, x = 8;
    for (auto [ln, ch] : c.drawn) {
      if (ln != previousLine) x = 8;
      want.push_back(At(x, 32 + ln * line(), ch));
      x += full();
      previousLine = ln;
    }
    EXPECT_EQ(Draw(c.text), want) << c.name;
  }
}

// The surface is filled green first. The black pixel at (639, 319) then shows that the screen's
// clear reached the last pixel, and the band between the question frame and the choices must have
// no lit pixels.
TEST_F(QuestionScreenTest, PixelsOfTheScreen) {
  io.Window().FillBox(0, 0, 640, 320, Colour::Green);
  Draw("日本一高い山は？");
  const Canvas& s = io.Window();
  EXPECT_TRUE(IsColour(s, 4, 28, Colour::White));
  EXPECT_TRUE(IsColour(s, 635, 77, Colour::White));
  EXPECT_TRUE(IsColour(s, 447, 207, Colour::White));
  EXPECT_TRUE(IsColour(s, 639, 319, Colour::Black));  // this screen clears to (639, 319)
  EXPECT_GT(CountColour(s, 8, 32, 200, 53, Colour::White), 100);
  EXPECT_EQ(CountLit(s, 5, 78, 460, 103), 0);
}

}  // namespace
