// The title screen: its texts, points and colours, and its wait for Space.
#include <gtest/gtest.h>

#include "Pixels.h"
#include "ScriptedPlatform.h"
#include "screens/TitleScreen.h"

namespace {

TEST(TitleTest, DrawsTheTenTextsInOrderAtTheirPointsAndColours) {
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 100, 200);
  ShowTitle(io);
  const std::vector<std::string> expected = {
      "FillBox(0,0,640,320,black)",
      "PrintAt(216,24,\"４択クイズプログラム\") 16 cyan",
      "PrintAt(240,64,\"【ゲーム説明】\") 16 green",
      "PrintAt(16,96,\"・四者択一問題が１０問出題されます。\") 16 white",
      "PrintAt(16,120,\"・フルキーの１～４で回答してください。\") 16 white",
      "PrintAt(16,144,\"・１問あたり制限時間は１０秒です。\") 16 white",
      "PrintAt(16,168,\"・プレイヤー以外に４人の回答者が参加します。\") 16 white",
      "PrintAt(16,192,\"・プレイヤーが回答すると、他者の回答が表示されます。\") 16 white",
      "PrintAt(16,216,\"・１０問回答が終わると、結果を表示して終了します。\") 16 white",
      "PrintAt(16,240,\"・早く正解するほど得られる点数が高くなります。\") 16 white",
      "PrintAt(176,272,\"【スペースキーで開始する】\") 16 yellow",
  };
  EXPECT_EQ(io.Log(), expected);  // and no Refresh: the wait's event pump shows it
  EXPECT_GE(io.NowMs(), 100u);
}

TEST(TitleTest, PixelsShowEachColourAndTheLongestLineFits) {
  ScriptedPlatform io;
  io.Window().FillBox(0, 0, 639, 319, Colour::Green);  // whatever was there before
  io.Press(KEY_SPACE, 10, 20);
  ShowTitle(io);
  const Canvas& s = io.Window();
  EXPECT_GT(CountColour(s, 216, 24, 639, 45, Colour::Cyan), 50);
  EXPECT_GT(CountColour(s, 240, 64, 639, 85, Colour::Green), 50);
  EXPECT_GT(CountColour(s, 16, 96, 639, 262, Colour::White), 500);
  EXPECT_GT(CountColour(s, 176, 272, 639, 293, Colour::Yellow), 50);
  EXPECT_EQ(CountLit(s, 0, 296, 639, 319), 0);
  const int longest = io.Window().TextWidth("・プレイヤーが回答すると、他者の回答が表示されます。");
  EXPECT_LE(16 + longest, 640);
}

TEST(TitleTest, TwoCallsDrawTheSamePicture) {
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 10, 20);
  io.Press(KEY_SPACE, 40, 50);
  ShowTitle(io);
  const std::string first = Snapshot(io.Window());
  ShowTitle(io);
  EXPECT_EQ(Snapshot(io.Window()), first);
  EXPECT_GE(io.NowMs(), 40u);
}

}  // namespace
