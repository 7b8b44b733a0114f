// How many times larger the window may show the picture on the display it opens on.
#pragma once

#include <ostream>

// The largest scale from 1 up to `asked` whose window of 640 x 320 times the scale fits in a
// usable area of `usableWidth` x `usableHeight` pixels; 1 when none fits.
int FittingScale(int asked, int usableWidth, int usableHeight);

// The same for the usable area (without panels and docks) of the display that the centred window
// opens on, once SDL's video subsystem runs. A scale smaller than asked is said on `notice`, and
// so is an area too small even for scale 1, where the window opens larger than the screen.
int ScaleForDisplay(int asked, std::ostream& notice);
