// The title and the settings screen of the extras mode.
#pragma once

#include <string>

struct ExtrasPlay;
class Platform;

// The title with the mode's line: S opens the settings, M mutes, Space or a click starts.
void ShowExtrasTitle(Platform& io, ExtrasPlay& x);

// The settings: 1 to 8 toggle the extras, each change kept at once; R shows the records; Space
// or a click goes back.
void ShowSettings(Platform& io, ExtrasPlay& x);

// The settings screen once, until Space or a click (false) or R (true).
bool SettingsUntilRecords(Platform& io, ExtrasPlay& x);

// "自己ベスト　８５点（2026-12-13）" for the question file in play; empty before its first match
// or with records off.
std::string BestText(ExtrasPlay& x);
