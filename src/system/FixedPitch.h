// Whether a face draws with the fixed pitch that every screen's layout counts on: the answer
// panel's columns and the colon of "TIME:" stand where whole characters end.
#pragma once

#include "system/FontLookup.h"

// True when the half-width "i", "W" and "0" share one advance and the full-width "あ", "漢" and
// "：" take twice it (to a pixel, at 48 px). False for a proportional face or a file that
// cannot be opened as a font.
bool IsFixedPitch(const FontFace& face);
