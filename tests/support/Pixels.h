// Reading the canvas's pixels in tests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/Colour.h"

uint32_t PixelAt(SDL_Surface* s, int x, int y);  // 0xRRGGBB
bool IsColour(SDL_Surface* s, int x, int y, Colour c);
// Pixels in the box (both corners included) whose colour is exactly c.
int CountColour(SDL_Surface* s, int x1, int y1, int x2, int y2, Colour c);
// Pixels in the box that are not black.
int CountLit(SDL_Surface* s, int x1, int y1, int x2, int y2);
// The whole picture, for comparing two screens.
std::string Snapshot(SDL_Surface* s);
