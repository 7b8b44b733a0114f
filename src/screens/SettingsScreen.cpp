#include "screens/SettingsScreen.h"

#include "platform/Canvas.h"
#include "screens/QuestionScreen.h"
#include "screens/ScreenTexts.h"

namespace {

// The column of the states, right of the longest name.
constexpr int16_t kStateX = 480;

}  // namespace

void DrawSettings(Canvas& w, const Extras& settings) {
  w.FillBox(0, 0, 640, 320, Colour::Black);
  w.SetTextStyle(16, Colour::Cyan);
  w.PrintAt(240, 24, "おまけの設定");
  for (size_t n = 0; n < kExtraSwitches.size(); ++n) {
    const ExtraSwitch& s = kExtraSwitches[n];
    const auto y = SettingsRowY(n);
    w.SetTextColour(Colour::White);
    // Numbered as the choices are: "[1] 正解の表示".
    w.PrintAt(kChoiceX, y, ChoiceLine(static_cast<int>(n), s.label));
    // The word says the state, so that the colour is not the only cue.
    const bool on = settings.*s.flag;
    w.SetTextColour(on ? Colour::Green : Colour::White);
    w.PrintAt(kStateX, y, on ? "ＯＮ" : "ＯＦＦ");
  }
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(40, 256, std::string("１～８で切り替え　") + kBackToTitle);
  w.SetTextStyle(14, Colour::Green);
  w.PrintAt(40, 288, std::string("R：成績　M：音") + (settings.muted ? "を出す（いまは消音中）" : "を消す"));
}
