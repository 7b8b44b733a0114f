#include "screens/TitleScreen.h"

#include "helpers/WaitForSpace.h"
#include "platform/Platform.h"
#include "screens/FitText.h"
#include "text/GameCounts.h"
#include "text/GameTitle.h"
#include "text/Text.h"

void ShowTitle(Platform& io) {
  DrawTitle(io.Window());
  // No Refresh: the first event pump inside the wait shows the screen.
  WaitForSpace(io);
}

void DrawTitle(Canvas& w) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(216, 24, kGameTitle);
  w.SetTextColour(Colour::Green);
  w.PrintAt(240, 64, "【ゲーム説明】");
  w.SetTextColour(Colour::White);
  w.PrintAt(16, 96, "・四者択一問題が１０問出題されます。");
  w.PrintAt(16, 120, "・フルキーの１～４で回答してください。");
  w.PrintAt(16, 144, "・１問あたり制限時間は１０秒です。");
  // The opponent count is the constant 4, whatever the roster holds.
  w.PrintAt(16, 168,
            "・プレイヤー以外に" + ToWide(static_cast<long>(kOpponentCount)) + "人の回答者が参加します。");
  w.PrintAt(16, 192, "・プレイヤーが回答すると、他者の回答が表示されます。");
  w.PrintAt(16, 216, "・１０問回答が終わると、結果を表示して終了します。");
  w.PrintAt(16, 240, "・早く正解するほど得られる点数が高くなります。");
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(176, 272, "【スペースキーで開始する】");
}

void DrawTitleNotice(Canvas& w, const std::string& notice) {
  if (notice.empty()) return;
  w.SetTextStyle(12, Colour::Yellow);
  w.PrintAt(8, 4, FitText(w, notice, 640 - 2 * 8));
}

void DrawTitleClick(Canvas& w) {
  // The rule on answering and the prompt, each over its line of the plain title.
  w.FillBox(0, 120, 639, 143, Colour::Black);
  w.FillBox(0, 272, 639, 295, Colour::Black);
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(16, 120, "・フルキーの１～４か、選択肢のクリックで回答してください。");
  w.SetTextColour(Colour::Yellow);
  const std::string prompt = "【スペースキーかクリックで開始する】";
  w.PrintAt(static_cast<int16_t>(320 - w.TextWidth(prompt) / 2), 272, prompt);
}

void DrawTitleExtras(Canvas& w, bool muted, const std::string& best) {
  w.FillBox(0, kTitleExtrasY, 639, 319, Colour::Black);
  // The state is said in words: "音を出す" alone would not tell that the sound is off now.
  const std::string keys = std::string("S：設定　R：成績　M：音") + (muted ? "を出す（消音中）" : "を消す");
  w.SetTextStyle(14, Colour::Green);
  w.PrintAt(16, kTitleExtrasY, keys);
  if (best.empty()) return;
  // The best score stands right of the keys, cut where the line ends.
  const int gap = w.TextWidth("　");
  const int x = 16 + w.TextWidth(keys) + gap;
  w.SetTextColour(Colour::White);
  w.PrintAt(static_cast<int16_t>(x), kTitleExtrasY, FitText(w, best, 16 + kTitleExtrasWidth - x));
}
