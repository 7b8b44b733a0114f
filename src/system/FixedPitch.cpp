#include "system/FixedPitch.h"

#include <SDL_ttf.h>

#include <cstdlib>

namespace {

// Large enough that rounding each advance to a pixel hides no difference in the design.
constexpr int kTestSize = 48;

int Advance(TTF_Font* font, char32_t c) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = -1;
  if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) != 0) return -1;
  return advance;
}

}  // namespace

bool IsFixedPitch(const FontFace& face) {
  if (TTF_Init() != 0) return false;
  bool fixed = false;
  if (TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), kTestSize, face.index)) {
    const int half = Advance(font, U'i');
    fixed = half > 0 && Advance(font, U'W') == half && Advance(font, U'0') == half;
    for (char32_t c : {U'あ', U'漢', U'：'}) fixed = fixed && std::abs(Advance(font, c) - 2 * half) <= 1;
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return fixed;
}
