#include "Pixels.h"

uint32_t PixelAt(SDL_Surface* s, int x, int y) {
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
  return row[x] & 0xFFFFFF;
}

bool IsColour(SDL_Surface* s, int x, int y, Colour c) {
  return PixelAt(s, x, y) == static_cast<uint32_t>(c);
}

int CountColour(SDL_Surface* s, int x1, int y1, int x2, int y2, Colour c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += IsColour(s, x, y, c) ? 1 : 0;
  return n;
}

int CountLit(SDL_Surface* s, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += PixelAt(s, x, y) != 0 ? 1 : 0;
  return n;
}

std::string Snapshot(SDL_Surface* s) {
  return std::string(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch * s->h));
}
