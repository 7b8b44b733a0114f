// The extras mode's title and settings screen on the scripted platform, and every text of its
// screens measured with the game's own font: all of it inside 640 x 320.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExtrasFixture.h"
#include "Pixels.h"
#include "app/ExtrasTitle.h"
#include "screens/FitText.h"
#include "screens/ReviewScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/TitleScreen.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The right end of every text that the log says was printed, measured in its own size.
int RightmostText(ScriptedPlatform& io) {
  int right = 0;
  Canvas& w = io.Window();
  for (const std::string& e : io.Log()) {
    if (e.rfind("PrintAt(", 0) != 0) continue;
    const int x = std::stoi(e.substr(8));
    const auto open = e.find('"'), close = e.rfind('"');
    const int points = std::stoi(e.substr(close + 2));
    w.SetTextStyle(points, Colour::White);
    right = std::max(right, x + w.TextWidth(e.substr(open + 1, close - open - 1)));
  }
  return right;
}

class ExtrasScreensTest : public ExtrasFixture {};

TEST_F(ExtrasScreensTest, TheTitleNamesTheModesKeysAndTheBestAndSOpensTheSettings) {
  x.Record().best = 85;
  x.Record().bestDate = "2026-12-01";
  io.Press(KEY_S, 100, 150);        // the settings
  io.Press(KEY_1 + 2, 300, 350);    // 3: the last seconds off
  io.Press(KEY_1 + 2, 500, 550);    // and on again
  io.Press(KEY_1 + 6, 700, 750);    // 7: the review off
  io.Press(KEY_SPACE, 900, 950);    // back to the title
  io.Press(KEY_M, 1100, 1150);      // mute on the title
  io.Press(KEY_SPACE, 1300, 1350);  // start
  ShowExtrasTitle(io, x);
  EXPECT_THAT(io.Log(), Contains("PrintAt(16,296,\"S：設定　R：成績　M：音を消す\") 14 green"));
  EXPECT_THAT(io.Log(), Contains(HasSubstr("\"自己ベスト　８５点（2026-12-01）\") 14 white")));
  EXPECT_THAT(io.Log(), Contains("PrintAt(240,24,\"おまけの設定\") 16 cyan"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(16,296,\"S：設定　R：成績　M：音を出す（消音中）\") 14 green"));
  EXPECT_TRUE(x.settings.lastSeconds);
  EXPECT_FALSE(x.settings.review);
  EXPECT_TRUE(x.settings.muted);
  // Each change was kept at once: three toggles and the mute.
  EXPECT_EQ(keeper.settingsKept, 4);
  EXPECT_EQ(keeper.kept, x.settings);
  EXPECT_LE(RightmostText(io), 640);
  // The plain title above the line is the plain game's.
  EXPECT_THAT(io.Log(), Contains("PrintAt(176,272,\"【スペースキーで開始する】\") 16 yellow"));
}

TEST_F(ExtrasScreensTest, AProblemWithTheFilesStandsAboveTheTitleOnlyWhenThereIsOne) {
  io.Press(KEY_SPACE, 100, 150);
  ShowExtrasTitle(io, x);
  EXPECT_THAT(io.Log(), ::testing::Not(Contains(HasSubstr("PrintAt(8,4,"))));
  keeper.notice = "records.tsv は読み取り専用なので、記録を書き足しません。";
  io.Press(KEY_SPACE, io.NowMs() + 100, io.NowMs() + 150);
  ShowExtrasTitle(io, x);
  EXPECT_THAT(io.Log(),
              Contains("PrintAt(8,4,\"records.tsv は読み取り専用なので、記録を書き足しません。\") 12 yellow"));
  EXPECT_LE(RightmostText(io), 640);
}

TEST_F(ExtrasScreensTest, TheSettingsScreenSaysEachStateInWordsAndFits) {
  x.settings.records = false;
  DrawSettings(io.Window(), x.settings);
  EXPECT_THAT(io.Log(), Contains("PrintAt(40,56,\"[1] 正解の表示\") 16 white"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(480,56,\"ＯＮ\") 16 green"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(480,128,\"ＯＦＦ\") 16 white"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(40,224,\"[8] マウスとタッチ\") 16 white"));
  EXPECT_LE(RightmostText(io), 640);
  EXPECT_EQ(CountLit(io.Window(), 0, 310, 639, 319), 0);  // nothing below the last line
}

TEST_F(ExtrasScreensTest, ReviewLinesAreCutWithAnEllipsisAndFit) {
  std::vector<AskedQuestion> asked(10);
  for (size_t i = 0; i < asked.size(); ++i) {
    asked[i].question =
        "とても長い問題文が`ここに続いて、画面の右端を越えるほど長く続きます" + std::to_string(i);
    asked[i].correctText = "これも長すぎる正解の選択肢の文字列";
    asked[i].correctChoice = 3;
  }
  asked[0].question = "短い問題";
  asked[0].correctText = "支笏湖";
  DrawReview(io.Window(), asked);
  EXPECT_THAT(io.Log(), Contains("PrintAt(220,30,\"短い問題\") 14 white"));
  EXPECT_THAT(io.Log(), Contains("PrintAt(470,30,\"［４］支笏湖\") 14 green"));
  EXPECT_EQ(io.LogWith("…").size(), 18u);  // question and answer of the nine long ones
  EXPECT_TRUE(io.LogWith("`").empty());    // break marks are not drawn
  EXPECT_LE(RightmostText(io), 632);
  EXPECT_EQ(ReviewLineOf(0, asked[0]).verdict, "時間切れ");
}

TEST_F(ExtrasScreensTest, FitTextKeepsWhatFitsAndCutsTheRest) {
  Canvas& w = io.Window();
  w.SetTextStyle(16, Colour::White);
  EXPECT_EQ(FitText(w, "支笏湖", 200), "支笏湖");
  const std::string cut = FitText(w, "支笏湖支笏湖支笏湖支笏湖", 100);
  EXPECT_LE(w.TextWidth(cut), 100);
  EXPECT_THAT(cut, ::testing::EndsWith("…"));
  EXPECT_EQ(FitText(w, "支笏湖", 5), "…");
}

}  // namespace
