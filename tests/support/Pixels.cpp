#include "Pixels.h"

uint32_t PixelAt(const Canvas& c, int x, int y) {
  return c.Pixels()[static_cast<size_t>(y * Canvas::kWidth + x)] & 0xFFFFFF;
}

bool IsColour(const Canvas& c, int x, int y, Colour colour) {
  return PixelAt(c, x, y) == static_cast<uint32_t>(colour);
}

int CountColour(const Canvas& c, int x1, int y1, int x2, int y2, Colour colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += IsColour(c, x, y, colour) ? 1 : 0;
  return n;
}

int CountLit(const Canvas& c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += PixelAt(c, x, y) != 0 ? 1 : 0;
  return n;
}

std::string Snapshot(const Canvas& c) {
  const auto pixels = c.Pixels();
  return std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
}
