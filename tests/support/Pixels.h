// Reading the canvas's pixels in tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Colour.h"

uint32_t PixelAt(const Canvas& c, int x, int y);  // 0xRRGGBB
bool IsColour(const Canvas& c, int x, int y, Colour colour);
// Pixels in the box (both corners included) whose colour is exactly `colour`.
int CountColour(const Canvas& c, int x1, int y1, int x2, int y2, Colour colour);
// Pixels in the box that are not black.
int CountLit(const Canvas& c, int x1, int y1, int x2, int y2);
// The whole picture, for comparing two screens.
std::string Snapshot(const Canvas& c);
