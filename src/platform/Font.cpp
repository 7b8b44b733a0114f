#include "platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "text/GameError.h"

namespace {
constexpr unsigned kDpi = 96;
}

Font::Font(const FontFace& face, int points) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    throw GameError(std::string("文字表示（SDL_ttf）を初期化できませんでした: ") + TTF_GetError());
  }
  font_ = TTF_OpenFontIndexDPI(face.path.c_str(), points, face.index, kDpi, kDpi);
  if (!font_) {
    throw GameError("フォント " + face.path + " を開けませんでした: " + TTF_GetError());
  }
  if (face.syntheticBold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
  lineSkip_ = TTF_FontLineSkip(font_);
}

Font::~Font() { TTF_CloseFont(font_); }

bool Font::Provides(char32_t c) {
  if (c > 0xFFFF) return TTF_GlyphIsProvided32(font_, c) != 0;
  if (provided_.empty()) provided_.assign(0x10000, -1);
  int8_t& known = provided_[c];
  if (known < 0) known = TTF_GlyphIsProvided32(font_, c) != 0 ? 1 : 0;
  return known == 1;
}

int Font::Advance(char32_t c) {
  if (c > 0xFFFF) return Lookup(c, false).advance;
  if (advances_.empty()) advances_.assign(0x10000, -1);
  int16_t& known = advances_[c];
  if (known < 0) known = static_cast<int16_t>(Lookup(c, false).advance);
  return known;
}

Font::Glyph& Font::Lookup(char32_t c, bool needCoverage) {
  Glyph& g = glyphs_[c];
  if (!g.measured) {
    g.measured = true;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      g.advance = advance;
      g.left = std::min(0, minx);
    }
  }
  if (needCoverage && !g.rendered) {
    g.rendered = true;
    // A character the face cannot draw (a control character, say) leaves no mark.
    SDL_Surface* s = c >= 0x20 ? TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      if (argb) {
        g.width = argb->w;
        g.height = argb->h;
        g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
        SDL_LockSurface(argb);
        for (int y = 0; y < g.height; ++y) {
          const auto* row =
              reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
          for (int x = 0; x < g.width; ++x) {
            g.coverage[static_cast<size_t>(y * g.width + x)] = static_cast<uint8_t>(row[x] >> 24);
          }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
      }
    }
  }
  return g;
}

void Font::Draw(SDL_Surface* dst, int x, int y, char32_t c, Colour colour) {
  const Glyph& g = Lookup(c, true);
  if (g.coverage.empty()) return;
  const int ox = x + g.left;
  const int x0 = std::max(0, ox), x1 = std::min(dst->w, ox + g.width);
  const int y0 = std::max(0, y), y1 = std::min(dst->h, y + g.height);
  if (x0 >= x1 || y0 >= y1) return;
  const uint32_t r = Red(colour), gr = Green(colour), b = Blue(colour);
  SDL_LockSurface(dst);
  for (int py = y0; py < y1; ++py) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + py * dst->pitch);
    const uint8_t* cov = &g.coverage[static_cast<size_t>((py - y) * g.width)];
    for (int px = x0; px < x1; ++px) {
      const uint32_t a = cov[px - ox];
      if (a == 0) continue;
      const uint32_t old = row[px];
      const auto mix = [a](uint32_t under, uint32_t over) {
        return (over * a + under * (255 - a) + 127) / 255;
      };
      row[px] = (mix((old >> 16) & 0xFF, r) << 16) | (mix((old >> 8) & 0xFF, gr) << 8) | mix(old & 0xFF, b);
    }
  }
  SDL_UnlockSurface(dst);
}
