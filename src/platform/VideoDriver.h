// Whether SDL's video driver shows anything at all, and whether the game can draw on its windows.
#pragma once

#include <SDL.h>

// True when the video driver in use draws nowhere ("offscreen", "dummy") and nobody asked for
// it by name in SDL_VIDEODRIVER: SDL falls back to those when no display can be reached, and a
// game on them would run on unseen for ever. Tests name them on purpose.
bool UnseenFallbackDriver();

// True when the driver in use draws nowhere, whether asked for or not: a window there that
// waits for the player would never be closed.
bool DriverShowsNothing();

// Throws GameError, saying why and what to do, when UnseenFallbackDriver() holds. SDL's video
// must be initialised.
void RequireVisibleDisplay();

// Throws GameError, naming the screen's colour depth, when SDL cannot give `window` a surface
// to draw on: SDL draws on screens of 15 to 32 bits per pixel, not on one of 8 or 30 bits.
void RequireWindowSurface(SDL_Window* window);
