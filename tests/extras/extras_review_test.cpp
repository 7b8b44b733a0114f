// The extras mode's review page by page and its records screen on the scripted platform: every
// question reachable by keys and clicks, nothing of it cut, the marks where they belong; the
// records' figures and chart from records with known values, reached from the title, the
// settings and the results.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExtrasFixture.h"
#include "Pixels.h"
#include "app/ExtrasTitle.h"
#include "conduct/ExtrasViews.h"
#include "conduct/RecordFigures.h"
#include "conduct/Results.h"
#include "match/ReviewPages.h"
#include "screens/FitText.h"
#include "screens/JudgementScreen.h"
#include "screens/QuestionScreen.h"
#include "screens/RecordsScreen.h"
#include "screens/ReviewScreen.h"
#include "text/Text.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Ten questions: some answered right, some wrong, one not at all; texts that fill both lines.
std::vector<AskedQuestion> TenQuestions() {
  std::vector<AskedQuestion> asked(10);
  for (size_t i = 0; i < asked.size(); ++i) {
    AskedQuestion& q = asked[i];
    q.row = static_cast<int>(i);
    q.question =
        "第" + std::to_string(i + 1) + "の問題文です。日本で一番大きな湖はどれでしょう？`二行目まで読めます";
    q.choices = {"田沢湖" + std::to_string(i), "琵琶湖" + std::to_string(i), "池田湖",
                 "とても長い選択肢の名前がここまで続きます"};
    q.correctChoice = static_cast<int16_t>(i % 4);
    q.correctText = q.choices[static_cast<size_t>(q.correctChoice)];
    q.playerAnswer =
        i == 4 ? -1 : static_cast<int16_t>(i % 2 == 0 ? q.correctChoice : (q.correctChoice + 1) % 4);
    q.correct = q.playerAnswer == q.correctChoice;
    q.points = q.correct ? static_cast<int16_t>(10 - i / 2) : 0;
  }
  return asked;
}

// The characters of the question text drawn one by one with Print, in order.
std::string PrintedText(const std::vector<std::string>& log) {
  std::string text;
  for (const std::string& e : log) {
    if (e.rfind("Print(", 0) != 0) continue;
    const auto open = e.find('"'), close = e.rfind('"');
    text += e.substr(open + 1, close - open - 1);
  }
  return text;
}

class ReviewPagesTest : public ExtrasFixture {};

TEST_F(ReviewPagesTest, EachQuestionHasAPageWithItsWholeTextAndChoicesAndTheRightMarks) {
  const auto asked = TenQuestions();
  for (size_t i = 0; i < asked.size(); ++i) {
    const AskedQuestion& q = asked[i];
    io.ClearLog();
    io.Window().KeepLog(true);
    DrawReviewQuestion(io.Window(), q, i);
    const Canvas& s = io.Window();
    EXPECT_THAT(io.Log(), Contains("PrintAt(8,4,\"第" + std::to_string(i + 1) + "問\") 16 white")) << i;
    // The whole text, wrapped as the question screen wraps it, without its break mark.
    std::string whole = q.question;
    whole.erase(whole.find('`'), 1);
    EXPECT_EQ(PrintedText(io.Log()), whole) << i;
    // The correct choice's green line stops short of its sign, as at the judgement; the line
    // below the choices names it whole.
    Canvas& w = io.Window();
    w.SetTextStyle(16, Colour::Green);
    const int signRoom = kChoicesBoxRight - 4 - w.TextWidth(kCorrectSign) - 4 - kChoiceX;
    for (int c = 0; c < 4; ++c) {
      const bool right = c == q.correctChoice;
      const std::string line = ChoiceLine(c, q.choices[static_cast<size_t>(c)]);
      EXPECT_THAT(io.Log(), Contains("PrintAt(40," + std::to_string(ChoiceY(c)) + ",\"" +
                                     (right ? FitText(w, line, signRoom) : line) + "\") 16 " +
                                     (right ? "green" : "white")))
          << i << " choice " << c;
      // The star stands only at the player's choice.
      EXPECT_EQ(CountColour(s, 12, ChoiceY(c), 34, ChoiceY(c) + 20, Colour::Yellow) > 20, c == q.playerAnswer)
          << i << " choice " << c;
    }
    // The correct one has its sign at the end of the choices box.
    EXPECT_GT(CountColour(s, 420, ChoiceY(q.correctChoice), 446, ChoiceY(q.correctChoice) + 20, Colour::Green),
              20)
        << i;
    // Both answers once more in full, even the long one that runs past the box.
    EXPECT_THAT(io.LogWith("PrintAt(8,220,"), Contains(HasSubstr(q.correctText))) << i;
    EXPECT_TRUE(io.LogWith("PrintAt(8,220,").size() == 1 && io.LogWith("PrintAt(8,244,").size() == 1) << i;
    for (const auto& lines : {io.LogWith("PrintAt(8,220,"), io.LogWith("PrintAt(8,244,")}) {
      EXPECT_THAT(lines, Each(Not(HasSubstr("…")))) << i;
    }
    if (q.playerAnswer < 0) {
      EXPECT_THAT(io.Log(), Contains(HasSubstr("\"時間切れ\") 16 white")));
      EXPECT_THAT(io.Log(), Contains(HasSubstr("時間切れで答えなし")));
    } else if (q.correct) {
      EXPECT_THAT(io.Log(), Contains(HasSubstr("\"○　＋" + ToWide(q.points) + "点\") 16 green"))) << i;
    } else {
      EXPECT_THAT(io.Log(), Contains("PrintAt(96,4,\"×\") 16 white")) << i;
    }
  }
}

TEST_F(ReviewPagesTest, TurningStaysOnTheFirstAndLastPage) {
  struct Case {
    int page, step, to;
  };
  for (const Case& c :
       {Case{0, 1, 1}, Case{0, -1, 0}, Case{5, -1, 4}, Case{10, 1, 10}, Case{10, -1, 9}, Case{3, 0, 3}}) {
    EXPECT_EQ(TurnReviewPage(c.page, 11, c.step), c.to) << c.page << " " << c.step;
  }
  EXPECT_EQ(ReviewPageCount(10), 11);
  EXPECT_EQ(TurnReviewPage(0, 1, 1), 0);  // a review of nothing: the list alone
}

TEST_F(ReviewPagesTest, ArrowsAreDrawnAndClickableOnlyTowardsAPage) {
  struct Case {
    int page;
    bool back, on;
  };
  for (const Case& c : {Case{0, false, true}, Case{5, true, true}, Case{10, true, false}}) {
    io.Window().FillBox(0, 0, 640, 320, Colour::Black);
    DrawReviewFoot(io.Window(), c.page, 11);
    EXPECT_EQ(CountLit(io.Window(), kBackArrow.x1, kBackArrow.y1, kBackArrow.x2, kBackArrow.y2) > 50, c.back);
    EXPECT_EQ(CountLit(io.Window(), kOnArrow.x1, kOnArrow.y1, kOnArrow.x2, kOnArrow.y2) > 50, c.on);
    EXPECT_EQ(ReviewArrowAt(30, 295, c.page, 11), c.back ? -1 : 0) << c.page;
    EXPECT_EQ(ReviewArrowAt(600, 295, c.page, 11), c.on ? 1 : 0) << c.page;
  }
  EXPECT_EQ(ReviewArrowAt(320, 295, 5, 11), 0);
}

TEST_F(ReviewPagesTest, KeysAndClicksReachEveryQuestionAndSpaceGoesBack) {
  x.asked = TenQuestions();
  uint64_t t = 100;
  for (int i = 0; i < 11; ++i, t += 100) io.Press(KEY_RIGHT, t, t + 40);  // one too many
  for (int i = 0; i < 3; ++i, t += 100) io.Press(KEY_LEFT, t, t + 40);    // back to question 7
  io.ClickAt(30, 295, t);                                                 // back to 6
  io.ClickAt(600, 295, t + 100);                                          // on to 7
  io.Press(KEY_SPACE, t + 300, t + 350);
  ShowReviewPages(io, x);
  std::vector<int> shown;
  for (const std::string& e : io.Log()) {
    if (e.rfind("PrintAt(8,4,\"第", 0) == 0) shown.push_back(std::stoi(e.substr(e.find("第") + 3)));
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 7}));
  EXPECT_THAT(io.Log(), Contains("PrintAt(248,4,\"ふ　り　か　え　り\") 16 cyan"));
}

TEST_F(ReviewPagesTest, AClickBesideTheArrowsGoesBack) {
  x.asked = TenQuestions();
  io.Press(KEY_RIGHT, 100, 140);
  io.ClickAt(320, 160, 300);
  ShowReviewPages(io, x);  // returns: no Space was pressed
  EXPECT_EQ(io.LogWith("PrintAt(8,4,\"第").size(), 1u);
}

// Records of a question file with known figures.
FileRecord KnownRecord() {
  FileRecord r;
  r.file = "/home/someone/quiz/mine.dat";
  r.matches = 5;
  r.wins = 2;
  r.best = 85;
  r.bestDate = "2026-12-01";
  r.rankTotal = 12;
  r.categories[0] = {10, 7};
  r.categories[3] = {3, 0};
  r.categories[7] = {2, 1};
  return r;
}

TEST(RecordFiguresTest, FiguresComeFromTheRecordsAsKept) {
  const RecordsView v = RecordsViewOf(KnownRecord(), true, "");
  EXPECT_EQ(v.file, "mine.dat");
  EXPECT_EQ(v.winPercent, 40);
  EXPECT_EQ(v.averageRank, "2.4");
  ASSERT_EQ(v.bars.size(), 7u);  // 0 to 5 always, and the 7 an author used
  EXPECT_EQ(v.bars[0].name, "一般常識");
  EXPECT_EQ(v.bars[0].percent, 70);
  EXPECT_EQ(v.bars[1].asked, 0);
  EXPECT_EQ(v.bars[3].name, "歴史");
  EXPECT_EQ(v.bars[3].percent, 0);
  EXPECT_EQ(v.bars[5].name, "文学・芸術");
  EXPECT_EQ(v.bars[6].name, "分類７");
  EXPECT_EQ(v.bars[6].percent, 50);
  EXPECT_EQ(RecordsViewOf(KnownRecord(), true, "/games/quizdata.dat").file, "quizdata.dat");
  struct Case {
    int64_t total, matches;
    const char* text;
  };
  for (const Case& c : {Case{12, 5, "2.4"}, Case{7, 3, "2.3"}, Case{5, 2, "2.5"}, Case{1, 1, "1.0"},
                        Case{29, 6, "4.8"}, Case{0, 0, "-"}}) {
    EXPECT_EQ(AverageRankText(c.total, c.matches), c.text) << c.total << "/" << c.matches;
  }
}

class RecordsScreenTest : public ExtrasFixture {
 protected:
  // Everything the records screen of KnownRecord() shows.
  void ExpectKnownFigures() {
    EXPECT_THAT(io.Log(), Contains("PrintAt(280,4,\"成　績\") 16 cyan"));
    EXPECT_THAT(io.Log(), Contains(HasSubstr("対戦数　５回　　１位　２回（４０％）")));
    EXPECT_THAT(io.Log(), Contains(HasSubstr("平均順位　２．４位")));
    EXPECT_THAT(io.Log(), Contains(HasSubstr("自己ベスト　８５点")));
    EXPECT_THAT(io.Log(), Contains(HasSubstr("（2026-12-01）")));
    EXPECT_THAT(io.Log(), Contains(HasSubstr("\"７０％（7/10）\"")));
    EXPECT_THAT(io.Log(), Contains(HasSubstr("\"まだ出題なし\"")));
  }
};

TEST_F(RecordsScreenTest, FiguresAndBarsOfKnownRecords) {
  DrawRecords(io.Window(), RecordsViewOf(KnownRecord(), true, ""));
  ExpectKnownFigures();
  const Canvas& s = io.Window();
  // Each bar fills its share of the 300-pixel frame: 70 % is 210 pixels, 0 % none.
  const int y0 = RecordBarY(0) + 8;
  EXPECT_TRUE(IsColour(s, kRecordBarX + 205, y0, Colour::Cyan));
  EXPECT_FALSE(IsColour(s, kRecordBarX + 215, y0, Colour::Cyan));
  EXPECT_EQ(
      CountColour(s, kRecordBarX + 1, RecordBarY(3) + 3, kRecordBarX + 299, RecordBarY(3) + 15, Colour::Cyan),
      0);
  EXPECT_TRUE(IsColour(s, kRecordBarX + 145, RecordBarY(6) + 8, Colour::Cyan));
  EXPECT_FALSE(IsColour(s, kRecordBarX + 155, RecordBarY(6) + 8, Colour::Cyan));
  EXPECT_THAT(io.Log(), Not(Contains(HasSubstr("オフ"))));
  EXPECT_EQ(CountLit(s, 0, 312, 639, 319), 0);  // nothing below the prompt's line
}

TEST_F(RecordsScreenTest, NoMatchYetAndRecordsOffAreSaid) {
  DrawRecords(io.Window(), RecordsViewOf(FileRecord{}, false, "/games/quizdata.dat"));
  EXPECT_THAT(io.Log(), Contains(HasSubstr("まだ対戦の記録がありません。")));
  EXPECT_THAT(io.Log(), Contains(HasSubstr("成績の記録はオフです")));
  EXPECT_THAT(io.Log(), Contains(HasSubstr("問題ファイル：quizdata.dat")));
  EXPECT_TRUE(io.LogWith("対戦数").empty());
}

TEST_F(RecordsScreenTest, RFromTheTitleAndFromTheSettingsAndBack) {
  x.Record() = KnownRecord();
  io.Press(KEY_R, 100, 150);        // the records from the title
  io.Press(KEY_SPACE, 300, 350);    // back to the title
  io.Press(KEY_S, 500, 550);        // the settings
  io.Press(KEY_R, 700, 750);        // the records from the settings
  io.Press(KEY_SPACE, 900, 950);    // back to the settings
  io.Press(KEY_SPACE, 1100, 1150);  // back to the title
  io.Press(KEY_SPACE, 1300, 1350);  // start
  ShowExtrasTitle(io, x);
  ExpectKnownFigures();
  // Title, records, title, settings, records, settings, title: each drawn in that order.
  std::vector<std::string> screens;
  for (const std::string& e : io.Log()) {
    if (e.find("\"成　績\"") != std::string::npos) screens.push_back("records");
    if (e.find("\"おまけの設定\"") != std::string::npos) screens.push_back("settings");
    if (e.find("【ゲーム説明】") != std::string::npos) screens.push_back("title");
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"title", "records", "title", "settings", "records", "settings",
                                               "title"}));
}

TEST_F(RecordsScreenTest, RAfterTheResultsShowsTheRecordsAndComesBack) {
  x.Record() = KnownRecord();
  x.settings.noRepeats = false;
  g.score = {10, 20, 30, 40, 50};
  io.Press(KEY_R, 100, 150);
  io.Press(KEY_SPACE, 300, 350);  // back to the results
  io.Press(KEY_SPACE, 500, 550);  // on
  ShowResults(g, io, &x);
  std::vector<std::string> screens;
  for (const std::string& e : io.Log()) {
    if (e.find("\"成　績\"") != std::string::npos) screens.push_back("records");
    if (e.find("最　終　結　果") != std::string::npos) screens.push_back("results");
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"results", "records", "results"}));
  EXPECT_THAT(io.Log(), Contains("PrintAt(16,296,\"R：成績を見る\") 14 green"));
  // The match just played counts: six matches now.
  EXPECT_THAT(io.Log(), Contains(HasSubstr("対戦数　６回")));
}

}  // namespace
