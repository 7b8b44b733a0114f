// One face at one size: glyph advances for measuring, and glyphs drawn with their coverage.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Colour.h"
#include "system/FontLookup.h"

struct SDL_Surface;
struct _TTF_Font;

class Font {
 public:
  Font(const FontFace& face, int points);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Advance(char32_t c);
  int LineSkip() const { return lineSkip_; }
  bool Provides(char32_t c);

  // Blends c into dst with the top-left corner of its cell at (x, y); pixels outside dst are
  // clipped. dst must be a 32-bit XRGB surface.
  void Draw(SDL_Surface* dst, int x, int y, char32_t c, Colour colour);

 private:
  struct Glyph {
    int advance = 0;
    int left = 0;  // where the coverage starts, relative to the pen
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    bool measured = false;
    bool rendered = false;
  };
  Glyph& Lookup(char32_t c, bool needCoverage);

  _TTF_Font* font_ = nullptr;
  int lineSkip_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // Measuring is the hot path (the question wrap, the file check): a flat table for the Basic
  // Multilingual Plane, -1 where not looked up yet.
  std::vector<int16_t> advances_;
  std::vector<int8_t> provided_;
};
