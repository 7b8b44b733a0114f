// The extras mode's settings: each extra with its digit key and whether it is on.
#pragma once

#include <cstdint>
#include <string>

#include "state/Extras.h"

class Canvas;

// The line of extra n (0 to 7): "[1] 正解の表示", its state right of it.
inline int16_t SettingsRowY(size_t n) { return static_cast<int16_t>(56 + 24 * n); }

// Paints the whole screen: the heading, one line per extra, the keys that work here.
void DrawSettings(Canvas& w, const Extras& settings);
