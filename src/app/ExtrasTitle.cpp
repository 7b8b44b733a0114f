/*
 * Draws the extras mode's title and settings screens and waits on their keys until the player
 * starts a match. ShowExtrasTitle redraws the title each time the records or settings screen
 * returns, and leaves only when Space or an accepted click ends the wait. ShowSettings repeats
 * SettingsUntilRecords, visiting the records on each R. Switch and mute changes write into
 * x.settings directly, and the keeper, when present, is asked to keep them.
 */
#include "app/ExtrasTitle.h"

#include "conduct/ExtrasViews.h"
#include "helpers/KeyPresses.h"
#include "helpers/WaitForSpace.h"
#include "match/ExtrasPlay.h"
#include "platform/Platform.h"
#include "screens/ResultsScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/TitleScreen.h"
#include "text/Text.h"

// Empty while records are off or while the record's best is still below zero, so the title then
// shows no best.
std::string BestText(ExtrasPlay& x) {
  if (!x.Has(&Extras::records)) return {};
  const FileRecord& r = x.Record();
  if (r.best < 0) return {};
  return BestScoreText(r.best, r.bestDate);
}

void ShowExtrasTitle(Platform& io, ExtrasPlay& x) {
  // Each pass redraws the whole title, since the records or settings screen has drawn over it.
  for (;;) {
    Canvas& w = io.Window();
    DrawTitle(w);
    if (x.keeper) DrawTitleNotice(w, x.keeper->Notice());
    if (x.Has(&Extras::pointer)) DrawTitleClick(w);
    DrawTitleExtras(w, x.settings.muted, BestText(x));
    KeyPresses keys(io, {KEY_S, KEY_R, KEY_M});
    io.TakeClick();  // a click on the screen before does not start a match
    bool settings = false;
    bool records = false;
    WaitForSpaceOr(io, [&] {
      if (keys.Pressed(KEY_M)) {
        x.ToggleMute();
        DrawTitleExtras(w, x.settings.muted, BestText(x));
      }
      // S wins over R when both come in one poll: records is set only when settings is not.
      settings = keys.Pressed(KEY_S);
      records = !settings && keys.Pressed(KEY_R);
      // The click is taken on every poll either way, but it ends the wait only with the pointer
      // extra on.
      return settings || records || (io.TakeClick().has_value() && x.Has(&Extras::pointer));
    });
    if (records) {
      ShowRecords(io, x);
    } else if (settings) {
      ShowSettings(io, x);
    } else {
      return;
    }
  }
}

void ShowSettings(Platform& io, ExtrasPlay& x) {
  // R shows the records and comes back here.
  while (SettingsUntilRecords(io, x)) ShowRecords(io, x);
}

bool SettingsUntilRecords(Platform& io, ExtrasPlay& x) {
  Canvas& w = io.Window();
  DrawSettings(w, x.settings);
  std::vector<int32_t> watched{KEY_M, KEY_R};
  // Switch n answers to KEY_1 + n, so the third switch in kExtraSwitches is toggled by KEY_1 + 2.
  for (size_t n = 0; n < kExtraSwitches.size(); ++n) watched.push_back(KEY_1 + static_cast<int32_t>(n));
  KeyPresses keys(io, watched);
  io.TakeClick();
  bool records = false;
  WaitForSpaceOr(io, [&] {
    bool changed = false;
    for (size_t n = 0; n < kExtraSwitches.size(); ++n) {
      if (!keys.Pressed(KEY_1 + static_cast<int32_t>(n))) continue;
      // kExtraSwitches[n].flag is a pointer to a bool member of the settings, so this toggles that
      // member of x.settings.
      bool& flag = x.settings.*kExtraSwitches[n].flag;
      flag = !flag;
      changed = true;
    }
    // Each change is kept at once, so that closing the window loses none.
    if (changed && x.keeper) x.keeper->KeepSettings(x.settings);
    if (keys.Pressed(KEY_M)) {
      x.ToggleMute();
      changed = true;
    }
    // Redraws once per poll, however many switches and mute changed in it.
    if (changed) DrawSettings(w, x.settings);
    records = keys.Pressed(KEY_R);
    return records || (io.TakeClick().has_value() && x.Has(&Extras::pointer));
  });
  // True makes ShowSettings show the records and then this screen again.
  return records;
}
