// How many times larger the window may show the picture on the display it opens on.
#pragma once

#include <ostream>

// The largest scale from 1 up to `asked` whose window of 640 x 320 times the scale fits in a
// usable area of `usableWidth` x `usableHeight` pixels; 1 when none fits.
int FittingScale(int asked, int usableWidth, int usableHeight);

// The whole-number scale that a screen of `dotsPerInch` asks for: 96 is 1, 144 still 1, 192 is
// 2; at least 1. A few dots short still count, since servers round the screen's millimetres.
int ScaleForDotsPerInch(double dotsPerInch);

// Where the picture goes in a window of `width` x `height` pixels: at the largest whole-number
// scale that fits (at least 1), centred, so that a window enlarged to the whole screen shows it
// in the middle with black around it.
struct Placement {
  int x = 0, y = 0, scale = 1;
};
Placement CentredPlacement(int width, int height);

// The same for the usable area (without panels and docks) of the display that the centred window
// opens on, once SDL's video subsystem runs. A scale smaller than asked is said on `notice`, and
// so is an area too small even for scale 1, where the window opens larger than the screen.
// `asked` 0 means none was given: the desktop's scale, lowered without a word to what fits.
int ScaleForDisplay(int asked, std::ostream& notice);
