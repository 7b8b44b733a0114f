// The game's icon on its windows: packaging/yontaku.svg, rendered at build time.
#pragma once

#include <SDL.h>

#include <cstddef>

// The icon as a PNG file, 64 pixels square, built into the program.
extern const unsigned char kGameIconPng[];
extern const std::size_t kGameIconPngBytes;

// Gives the window the icon (on X11 the _NET_WM_ICON property that task bars show). A picture
// that cannot be decoded leaves the window without one.
void SetGameIcon(SDL_Window* window);
