#include "helpers/Blit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

enum class RasterOp { Copy, Or, And };

struct Rect {
  int32_t x, y, w, h;
};

// Reads the source through a private copy when its format differs, so that the raw values match
// the destination's, or when it is the destination itself, so that overlapping rectangles read
// the pixels as they were before the pass.
class SourceView {
 public:
  SourceView(SDL_Surface* src, SDL_Surface* dest) : surface_(src) {
    if (src == dest || src->format->format != dest->format->format) {
      owned_ = SDL_ConvertSurface(src, dest->format, 0);
      surface_ = owned_;
    }
  }
  ~SourceView() { SDL_FreeSurface(owned_); }
  SourceView(const SourceView&) = delete;
  SourceView& operator=(const SourceView&) = delete;
  SDL_Surface* get() const { return surface_; }

 private:
  SDL_Surface* surface_;
  SDL_Surface* owned_ = nullptr;
};

// Holds a surface locked for direct pixel access for as long as it lives.
class Locked {
 public:
  explicit Locked(SDL_Surface* s) : surface_(s), ok_(SDL_LockSurface(s) == 0) {}
  ~Locked() {
    if (ok_) SDL_UnlockSurface(surface_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  bool ok() const { return ok_; }

 private:
  SDL_Surface* surface_;
  bool ok_;
};

// The destination coordinates of a span that fall on the destination surface (of extent
// `destLimit`) and whose nearest source pixel falls on the source surface, each paired with
// that source coordinate. The arithmetic is 64-bit so that no sum or product of 32-bit
// arguments overflows, and only coordinates on the destination surface are visited, so that a
// huge span costs no more than the surface.
std::vector<std::pair<int64_t, int64_t>> MapSpan(int32_t srcPos, int32_t srcSize, int32_t srcLimit,
                                                 int32_t destPos, int32_t destSize, int32_t destLimit) {
  std::vector<std::pair<int64_t, int64_t>> pairs;
  const int64_t first = std::max<int64_t>(0, destPos);
  const int64_t last = std::min<int64_t>(destLimit, int64_t{destPos} + destSize);
  for (int64_t d = first; d < last; ++d) {
    const int64_t s = srcPos + (d - destPos) * srcSize / destSize;
    if (s >= 0 && s < srcLimit) pairs.emplace_back(d, s);
  }
  return pairs;
}

void Raster(SDL_Surface* srcDC, Rect src, SDL_Surface* destDC, Rect dest, RasterOp op) {
  if (!srcDC || !destDC) return;
  // Negative sizes draw nothing rather than mirror: nothing in the game asks for a flip.
  if (src.w <= 0 || src.h <= 0 || dest.w <= 0 || dest.h <= 0) return;
  const auto cols = MapSpan(src.x, src.w, srcDC->w, dest.x, dest.w, destDC->w);
  const auto rows = MapSpan(src.y, src.h, srcDC->h, dest.y, dest.h, destDC->h);
  if (cols.empty() || rows.empty()) return;

  const SourceView view(srcDC, destDC);
  SDL_Surface* source = view.get();
  const int bpp = destDC->format->BytesPerPixel;
  if (!source || bpp == 0) return;
  const Locked lockSource(source);
  const Locked lockDest(destDC);
  if (!lockSource.ok() || !lockDest.ok()) return;

  for (const auto& [dy, sy] : rows) {
    auto* destRow = static_cast<uint8_t*>(destDC->pixels) + dy * destDC->pitch;
    const auto* srcRow = static_cast<const uint8_t*>(source->pixels) + sy * source->pitch;
    for (const auto& [dx, sx] : cols) {
      uint8_t* d = destRow + dx * bpp;
      const uint8_t* s = srcRow + sx * bpp;
      // OR and AND work byte by byte, so one loop serves every whole-byte pixel size.
      for (int k = 0; k < bpp; ++k) {
        switch (op) {
          case RasterOp::Copy: d[k] = s[k]; break;
          case RasterOp::Or: d[k] = static_cast<uint8_t>(d[k] | s[k]); break;
          case RasterOp::And: d[k] = static_cast<uint8_t>(d[k] & s[k]); break;
        }
      }
    }
  }
}

void Masked(SDL_Surface* andDC, SDL_Surface* orDC, Rect src, SDL_Surface* destDC, Rect dest) {
  // A missing mask leaves the destination untouched rather than half drawn.
  if (!andDC || !orDC || !destDC) return;
  // The OR pass comes first so that the AND mask has the last word on every pixel.
  Raster(orDC, src, destDC, dest, RasterOp::Or);
  Raster(andDC, src, destDC, dest, RasterOp::And);
}

}  // namespace

void BltCopy(SDL_Surface* srcDC, int32_t srcX, int32_t srcY, int32_t width, int32_t height, SDL_Surface* destDC,
             int32_t destX, int32_t destY) {
  Raster(srcDC, {srcX, srcY, width, height}, destDC, {destX, destY, width, height}, RasterOp::Copy);
}

void StretchCopy(SDL_Surface* srcDC, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                 SDL_Surface* destDC, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight) {
  Raster(srcDC, {srcX, srcY, srcWidth, srcHeight}, destDC, {destX, destY, destWidth, destHeight},
         RasterOp::Copy);
}

void BltMasked(SDL_Surface* andDC, SDL_Surface* orDC, int32_t srcX, int32_t srcY, int32_t width, int32_t height,
               SDL_Surface* destDC, int32_t destX, int32_t destY) {
  Masked(andDC, orDC, {srcX, srcY, width, height}, destDC, {destX, destY, width, height});
}

void StretchMasked(SDL_Surface* andDC, SDL_Surface* orDC, int32_t srcX, int32_t srcY, int32_t srcWidth,
                   int32_t srcHeight, SDL_Surface* destDC, int32_t destX, int32_t destY, int32_t destWidth,
                   int32_t destHeight) {
  Masked(andDC, orDC, {srcX, srcY, srcWidth, srcHeight}, destDC, {destX, destY, destWidth, destHeight});
}
