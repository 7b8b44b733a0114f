// おまけモード: the opt-in extras, each with its own switch, and the mute flag. Off by default;
// with the mode off the game is exactly the plain game.
#pragma once

#include <array>

struct Extras {
  bool on = false;  // the mode itself: --extras or YONTAKU_EXTRAS=1
  bool correctAnswer = true;
  bool sounds = true;
  bool lastSeconds = true;
  bool records = true;
  bool noRepeats = true;
  bool playerRow = true;
  bool review = true;
  bool pointer = true;  // mouse and touch
  bool muted = false;   // M toggles it on every screen

  bool operator==(const Extras&) const = default;
};

// One extra as the settings screen lists it and the settings file names it.
struct ExtraSwitch {
  const char* key;    // its key in settings.ini
  const char* label;  // its line on the settings screen
  bool Extras::*flag;
};

// In the order of the settings screen: the digit key n toggles entry n - 1.
inline constexpr std::array<ExtraSwitch, 8> kExtraSwitches{{
    {"correct_answer", "正解の表示", &Extras::correctAnswer},
    {"sounds", "効果音", &Extras::sounds},
    {"last_seconds", "残り３秒の黄色い時間バー", &Extras::lastSeconds},
    {"records", "成績の記録", &Extras::records},
    {"no_repeats", "出題済みの問題を避ける", &Extras::noRepeats},
    {"player_row", "結果で自分の行を黄色に", &Extras::playerRow},
    {"review", "対戦のふりかえり", &Extras::review},
    {"pointer", "マウスとタッチ", &Extras::pointer},
}};

// Whether an extra plays: the mode is on and so is the extra's own switch.
inline bool Plays(const Extras& x, bool Extras::*flag) { return x.on && x.*flag; }

// Whether sounds are heard: the mode on, the sounds switch on and not muted.
inline bool SoundsPlay(const Extras& x) { return Plays(x, &Extras::sounds) && !x.muted; }
