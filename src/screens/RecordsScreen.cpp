#include "screens/RecordsScreen.h"

#include "platform/Canvas.h"
#include "screens/FitText.h"
#include "text/Text.h"

namespace {

std::string Wide(int64_t value) { return ToWide(std::to_string(value)); }

void DrawBar(Canvas& w, size_t row, const RecordsView::Bar& bar) {
  const int16_t y = RecordBarY(row);
  w.SetTextStyle(14, Colour::White);
  w.PrintAt(16, y, FitText(w, bar.name, kRecordBarX - 8 - 16));
  // The frame shows the whole 100 %, so that a short bar still reads as a share.
  w.FrameBox(kRecordBarX, y + 2, kRecordBarX + kRecordBarWidth, y + 16, Colour::White);
  const int filled = kRecordBarWidth * bar.percent / 100;
  if (filled > 0) w.FillBox(kRecordBarX, y + 2, kRecordBarX + filled, y + 16, Colour::Cyan);
  const std::string figure = bar.asked == 0 ? "まだ出題なし"
                                            : Wide(bar.percent) + "％（" + std::to_string(bar.correct) + "/" +
                                                  std::to_string(bar.asked) + "）";
  w.PrintAt(static_cast<int16_t>(kRecordBarX + kRecordBarWidth + 12), y,
            FitText(w, figure, 632 - (kRecordBarX + kRecordBarWidth + 12)));
}

}  // namespace

void DrawRecords(Canvas& w, const RecordsView& view) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(280, 4, "成　績");
  w.SetTextStyle(14, Colour::White);
  w.PrintAt(16, 30, FitText(w, "問題ファイル：" + view.file, 640 - 2 * 16));
  if (!view.kept) {
    w.SetTextColour(Colour::Yellow);
    w.PrintAt(16, 50, "成績の記録はオフです（S の設定の４で切り替え）。");
  }
  w.SetTextStyle(16, Colour::White);
  if (view.matches == 0) {
    w.PrintAt(16, 80, "まだ対戦の記録がありません。");
  } else {
    w.PrintAt(16, 72,
              "対戦数　" + Wide(view.matches) + "回　　１位　" + Wide(view.wins) + "回（" +
                  Wide(view.winPercent) + "％）");
    // Full width throughout, the decimal point too: "２．４位".
    std::string rank = ToWide(view.averageRank);
    if (const auto dot = rank.find('.'); dot != std::string::npos) rank.replace(dot, 1, "．");
    w.PrintAt(16, 96, "平均順位　" + rank + "位");
    if (view.best >= 0) w.PrintAt(320, 96, "自己ベスト　" + Wide(view.best) + "点");
    if (!view.bestDate.empty()) {
      w.SetTextStyle(14, Colour::White);
      w.PrintAt(320, 118, "（" + view.bestDate + "）");
    }
    w.SetTextStyle(14, Colour::Green);
    w.PrintAt(16, 126, "分類ごとの正解率");
    for (size_t row = 0; row < view.bars.size() && row < kRecordBarRows; ++row) DrawBar(w, row, view.bars[row]);
  }
  w.SetTextStyle(16, Colour::Yellow);
  w.PrintAt(176, 288, "【スペースキーで戻る】");
}
