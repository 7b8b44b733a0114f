// Draws every character of a list with the game's Font at the two sizes that the screens use,
// white on black, and writes one line for each: the character, the size, its advance and its
// pixels in hex. The browser build, with its cut-down face and its own FreeType, must write what
// the Linux build writes with the whole face.
//   glyph-pictures FONT CHARACTERS OUT
// CHARACTERS holds one U+XXXX per line, as pyftsubset reads them.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Font.h"

namespace {

// A cell wider and taller than any glyph, with room for what a glyph draws left of its pen.
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 32;
constexpr int kPenX = 8;
constexpr int kPenY = 4;

bool WriteGlyph(Font& font, int points, char32_t c, SDL_Surface* cell, std::FILE* out) {
  SDL_FillRect(cell, nullptr, 0);
  font.Draw(cell, kPenX, kPenY, c, Colour::White);
  std::fprintf(out, "U+%04X %d %d ", static_cast<unsigned>(c), points, font.Advance(c));
  SDL_LockSurface(cell);
  for (int y = 0; y < kCellHeight; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(cell->pixels) + y * cell->pitch);
    for (int x = 0; x < kCellWidth; ++x) std::fprintf(out, "%02x", static_cast<unsigned>(row[x] & 0xFF));
  }
  SDL_UnlockSurface(cell);
  return std::fputc('\n', out) != EOF;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: glyph-pictures FONT CHARACTERS OUT\n");
    return 2;
  }
  FontFace face;
  face.path = argv[1];
  Font small(face, 14);
  Font large(face, 16);
  SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, kCellWidth, kCellHeight, 32, SDL_PIXELFORMAT_XRGB8888);
  std::ifstream characters(argv[2]);
  std::FILE* out = std::fopen(argv[3], "w");
  if (!cell || !characters || !out) {
    std::fprintf(stderr, "glyph-pictures: cannot open %s or %s\n", argv[2], argv[3]);
    return 1;
  }
  std::string line;
  int count = 0;
  while (std::getline(characters, line)) {
    if (line.rfind("U+", 0) != 0) continue;
    const auto c = static_cast<char32_t>(std::stoul(line.substr(2), nullptr, 16));
    if (!WriteGlyph(small, 14, c, cell, out) || !WriteGlyph(large, 16, c, cell, out)) return 1;
    ++count;
  }
  std::fprintf(stderr, "glyph-pictures: %d characters\n", count);
  SDL_FreeSurface(cell);
  return std::fclose(out) == 0 && count > 0 ? 0 : 1;
}
