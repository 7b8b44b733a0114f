#include "helpers/Blit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr MakeSurface(int w, int h, uint32_t fill, uint32_t format = SDL_PIXELFORMAT_RGB888) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = fill;
  return s;
}

uint32_t& Pixel(SDL_Surface* s, int x, int y) {
  return static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

// A value that names the source pixel it came from; never zero and never touching bit 23. Its
// top byte, unused by the format, must travel with the rest since blits work on raw values.
uint32_t Tag(int x, int y) { return static_cast<uint32_t>(0x5A000000 | (x + 1) << 8 | (y + 1)); }

SurfacePtr TaggedSurface(int w, int h) {
  SurfacePtr s = MakeSurface(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Pixel(s.get(), x, y) = Tag(x, y);
  return s;
}

TEST(BltCopy, CopiesTheRectangleAndNothingElse) {
  SurfacePtr src = TaggedSurface(4, 4);
  SurfacePtr dest = MakeSurface(8, 4, 0x00ABCDEF);
  // Different x, y, width and height catch a swapped pair.
  BltCopy(src.get(), 1, 2, 3, 1, dest.get(), 4, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = y == 0 && x >= 4 && x < 7;
      EXPECT_EQ(Pixel(dest.get(), x, y), inside ? Tag(x - 3, 2) : 0x00ABCDEFu) << "at " << x << "," << y;
    }
  }
}

TEST(BltMasked, EachPixelEndsAsDestOrThenAnd) {
  struct Case {
    uint32_t dest, orMask, andMask, expected;
  };
  const Case cases[] = {
      // Where the two passes in the other order would differ, that result is noted.
      {0x00000000, 0x00FFFFFF, 0x000000FF, 0x000000FF},  // AND then OR would give 0x00FFFFFF.
      {0x00123456, 0x00000000, 0x00FFFFFF, 0x00123456},  // Transparent: unchanged.
      {0x00123456, 0x00000000, 0x00000000, 0x00000000},  // AND clears everything.
      {0x00F0F0F0, 0x000F0F0F, 0x00FFFFFF, 0x00FFFFFF},  // OR sets bits.
      {0x00F00000, 0x000F0000, 0x00FF0000, 0x00FF0000},
      {0x00AAAAAA, 0x00555555, 0x00F0F0F0, 0x00F0F0F0},  // AND then OR: 0x00F5F5F5.
      {0x00000001, 0x00000010, 0x00000100, 0x00000000},  // AND then OR: 0x00000010.
      {0xFF000000, 0x00000000, 0xFFFFFFFF, 0xFF000000},  // Raw bytes, the unused one included.
  };
  constexpr int kCount = static_cast<int>(std::size(cases));
  SurfacePtr dest = MakeSurface(kCount, 1, 0);
  SurfacePtr orDC = MakeSurface(kCount, 1, 0);
  SurfacePtr andDC = MakeSurface(kCount, 1, 0);
  for (int i = 0; i < kCount; ++i) {
    Pixel(dest.get(), i, 0) = cases[i].dest;
    Pixel(orDC.get(), i, 0) = cases[i].orMask;
    Pixel(andDC.get(), i, 0) = cases[i].andMask;
  }
  SurfacePtr stretched = MakeSurface(kCount, 1, 0);
  for (int i = 0; i < kCount; ++i) Pixel(stretched.get(), i, 0) = cases[i].dest;

  BltMasked(andDC.get(), orDC.get(), 0, 0, kCount, 1, dest.get(), 0, 0);
  StretchMasked(andDC.get(), orDC.get(), 0, 0, kCount, 1, stretched.get(), 0, 0, kCount, 1);
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(Pixel(dest.get(), i, 0), cases[i].expected) << "BltMasked case " << i;
    EXPECT_EQ(Pixel(stretched.get(), i, 0), cases[i].expected) << "StretchMasked case " << i;
  }
}

TEST(BltMasked, UsesTheSameSourceRectangleForBothMasks) {
  SurfacePtr orDC = TaggedSurface(4, 4);
  SurfacePtr andDC = MakeSurface(4, 4, 0x00FFFFFF);
  // Only the source pixel (2, 1) of the AND mask lets anything through.
  Pixel(andDC.get(), 2, 1) = 0x000000FF;
  Pixel(andDC.get(), 3, 1) = 0x00000000;
  SurfacePtr dest = MakeSurface(4, 4, 0x00800000);
  BltMasked(andDC.get(), orDC.get(), 2, 1, 2, 1, dest.get(), 0, 3);
  EXPECT_EQ(Pixel(dest.get(), 0, 3), (0x00800000 | Tag(2, 1)) & 0xFF);
  EXPECT_EQ(Pixel(dest.get(), 1, 3), 0u);
  EXPECT_EQ(Pixel(dest.get(), 2, 3), 0x00800000u);
  EXPECT_EQ(Pixel(dest.get(), 0, 2), 0x00800000u);
}

// One axis of a blit from a 4-pixel-wide source onto an 8-pixel-wide destination. `from` lists,
// for each destination column, the source column it must show, or -1 for untouched. Every case
// is applied to both axes at once.
struct AxisCase {
  const char* name;
  int32_t srcPos, srcSize, destPos, destSize;
  std::vector<int> from;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

const std::vector<AxisCase> kAxisCases = {
    {"same size", 0, 4, 2, 4, {-1, -1, 0, 1, 2, 3, -1, -1}},
    {"double", 1, 2, 0, 4, {1, 1, 2, 2, -1, -1, -1, -1}},
    {"up by 8/3", 1, 3, 0, 8, {1, 1, 1, 2, 2, 2, 3, 3}},
    {"halve", 0, 4, 0, 2, {0, 2, -1, -1, -1, -1, -1, -1}},
    {"down by 3/4", 0, 4, 5, 3, {-1, -1, -1, -1, -1, 0, 1, 2}},
    {"destination clipped before", 0, 4, -2, 4, {2, 3, -1, -1, -1, -1, -1, -1}},
    {"destination clipped after", 0, 4, 6, 4, {-1, -1, -1, -1, -1, -1, 0, 1}},
    {"source clipped before", -1, 4, 0, 4, {-1, 0, 1, 2, -1, -1, -1, -1}},
    {"source clipped after", 2, 4, 0, 4, {2, 3, -1, -1, -1, -1, -1, -1}},
    {"source clipped while stretched", -2, 4, 0, 8, {-1, -1, -1, -1, 0, 0, 1, 1}},
    {"both clipped", -1, 6, -1, 6, {0, 1, 2, 3, -1, -1, -1, -1}},
    {"destination past the end", 0, 4, 8, 4, {-1, -1, -1, -1, -1, -1, -1, -1}},
    {"source past the end", 4, 4, 0, 4, {-1, -1, -1, -1, -1, -1, -1, -1}},
    {"zero source size", 0, 0, 0, 4, {-1, -1, -1, -1, -1, -1, -1, -1}},
    {"zero destination size", 0, 4, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
    {"negative size", 3, -2, 0, -2, {-1, -1, -1, -1, -1, -1, -1, -1}},
    {"negative source size", 3, -2, 0, 2, {-1, -1, -1, -1, -1, -1, -1, -1}},
    // 32-bit sums and products would wrap in these.
    {"huge matching rectangles",
     INT32_MIN + 8,
     INT32_MAX,
     INT32_MIN + 8,
     INT32_MAX,
     {0, 1, 2, 3, -1, -1, -1, -1}},
    {"huge identity stretch", 2, INT32_MAX, 0, INT32_MAX, {2, 3, -1, -1, -1, -1, -1, -1}},
    {"huge destination", 0, 4, 0, INT32_MAX, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"huge source squeezed", 0, INT32_MAX, 0, 8, {0, -1, -1, -1, -1, -1, -1, -1}},
    {"far away", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, {-1, -1, -1, -1, -1, -1, -1, -1}},
};

class BlitAxis : public testing::TestWithParam<AxisCase> {
 protected:
  static constexpr uint32_t kUntouched = 0x00800000;

  // The expected value at (x, y), given the value a source pixel (sx, sy) turns into.
  template <typename Drawn>
  void ExpectPicture(SDL_Surface* dest, Drawn drawn) const {
    const auto& from = GetParam().from;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool hit = from[x] >= 0 && from[y] >= 0;
        EXPECT_EQ(Pixel(dest, x, y), hit ? drawn(Tag(from[x], from[y])) : kUntouched) << "at " << x << "," << y;
      }
    }
  }
};

TEST_P(BlitAxis, StretchCopy) {
  const AxisCase& c = GetParam();
  SurfacePtr src = TaggedSurface(4, 4);
  SurfacePtr dest = MakeSurface(8, 8, kUntouched);
  StretchCopy(src.get(), c.srcPos, c.srcPos, c.srcSize, c.srcSize, dest.get(), c.destPos, c.destPos, c.destSize,
              c.destSize);
  ExpectPicture(dest.get(), [](uint32_t tag) { return tag; });
}

TEST_P(BlitAxis, StretchMasked) {
  const AxisCase& c = GetParam();
  SurfacePtr orDC = TaggedSurface(4, 4);
  // The AND mask keeps the tag of its own source pixel and the top byte, so a pass that read a
  // different source pixel than the other would lose bits.
  SurfacePtr andDC = TaggedSurface(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) Pixel(andDC.get(), x, y) |= 0x00FF0000;
  SurfacePtr dest = MakeSurface(8, 8, kUntouched);
  StretchMasked(andDC.get(), orDC.get(), c.srcPos, c.srcPos, c.srcSize, c.srcSize, dest.get(), c.destPos,
                c.destPos, c.destSize, c.destSize);
  ExpectPicture(dest.get(), [](uint32_t tag) { return tag | kUntouched; });
}

// The unstretched blits take the cases whose two sizes match.
class UnstretchedAxis : public BlitAxis {};

TEST_P(UnstretchedAxis, BltCopyAndBltMasked) {
  const AxisCase& c = GetParam();
  SurfacePtr src = TaggedSurface(4, 4);
  SurfacePtr copied = MakeSurface(8, 8, kUntouched);
  BltCopy(src.get(), c.srcPos, c.srcPos, c.srcSize, c.srcSize, copied.get(), c.destPos, c.destPos);
  ExpectPicture(copied.get(), [](uint32_t tag) { return tag; });

  SurfacePtr andDC = MakeSurface(4, 4, 0xFFFFFFFF);
  SurfacePtr masked = MakeSurface(8, 8, kUntouched);
  BltMasked(andDC.get(), src.get(), c.srcPos, c.srcPos, c.srcSize, c.srcSize, masked.get(), c.destPos,
            c.destPos);
  ExpectPicture(masked.get(), [](uint32_t tag) { return tag | kUntouched; });
}

std::string CaseName(const testing::TestParamInfo<AxisCase>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

std::vector<AxisCase> SameSizeCases() {
  std::vector<AxisCase> same;
  for (const AxisCase& c : kAxisCases)
    if (c.srcSize == c.destSize) same.push_back(c);
  return same;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlitAxis, testing::ValuesIn(kAxisCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Cases, UnstretchedAxis, testing::ValuesIn(SameSizeCases()), CaseName);

TEST(BlitFormats, SourceOfAnotherFormatIsConvertedFirst) {
  SurfacePtr src = MakeSurface(2, 1, 0x00332211, SDL_PIXELFORMAT_BGR888);
  SurfacePtr dest = MakeSurface(2, 1, 0);
  BltCopy(src.get(), 0, 0, 1, 1, dest.get(), 0, 0);
  StretchCopy(src.get(), 0, 0, 1, 1, dest.get(), 1, 0, 1, 1);
  EXPECT_EQ(Pixel(dest.get(), 0, 0), 0x00112233u);
  EXPECT_EQ(Pixel(dest.get(), 1, 0), 0x00112233u);

  SurfacePtr orDC = MakeSurface(1, 1, 0x000000F0, SDL_PIXELFORMAT_BGR888);   // red 0xF0
  SurfacePtr andDC = MakeSurface(1, 1, 0x00FF00FF, SDL_PIXELFORMAT_BGR888);  // red, blue
  SurfacePtr masked = MakeSurface(1, 1, 0x0000FF0F);
  BltMasked(andDC.get(), orDC.get(), 0, 0, 1, 1, masked.get(), 0, 0);
  EXPECT_EQ(Pixel(masked.get(), 0, 0), 0x00F0000Fu);
}

TEST(BlitOverlap, CopyWithinOneSurfaceReadsThePixelsAsTheyWere) {
  SurfacePtr s = TaggedSurface(4, 1);
  BltCopy(s.get(), 0, 0, 3, 1, s.get(), 1, 0);
  EXPECT_EQ(Pixel(s.get(), 0, 0), Tag(0, 0));
  EXPECT_EQ(Pixel(s.get(), 1, 0), Tag(0, 0));
  EXPECT_EQ(Pixel(s.get(), 2, 0), Tag(1, 0));
  EXPECT_EQ(Pixel(s.get(), 3, 0), Tag(2, 0));
}

TEST(BlitNull, AnyNullSurfaceLeavesTheDestinationAlone) {
  SurfacePtr src = TaggedSurface(4, 4);
  SurfacePtr dest = MakeSurface(4, 4, 0x00800000);
  SDL_Surface* s = src.get();
  SDL_Surface* d = dest.get();
  BltCopy(nullptr, 0, 0, 4, 4, d, 0, 0);
  BltCopy(s, 0, 0, 4, 4, nullptr, 0, 0);
  StretchCopy(nullptr, 0, 0, 4, 4, d, 0, 0, 2, 2);
  StretchCopy(s, 0, 0, 4, 4, nullptr, 0, 0, 2, 2);
  BltMasked(nullptr, s, 0, 0, 4, 4, d, 0, 0);
  BltMasked(s, nullptr, 0, 0, 4, 4, d, 0, 0);
  BltMasked(s, s, 0, 0, 4, 4, nullptr, 0, 0);
  StretchMasked(nullptr, s, 0, 0, 4, 4, d, 0, 0, 2, 2);
  StretchMasked(s, nullptr, 0, 0, 4, 4, d, 0, 0, 2, 2);
  StretchMasked(s, s, 0, 0, 4, 4, nullptr, 0, 0, 2, 2);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(d, x, y), 0x00800000u);
}

// The destination is a window into a larger buffer, so that any write outside the surface
// lands on a guard pixel and shows.
TEST(BlitExtremes, NoArgumentsWriteOutsideTheDestination) {
  constexpr int kW = 4, kH = 3, kBorder = 4;
  constexpr int kStride = kW + 2 * kBorder;
  constexpr uint32_t kGuard = 0x00C0FFEE;
  std::vector<uint32_t> buffer(kStride * (kH + 2 * kBorder), kGuard);
  SurfacePtr dest(SDL_CreateRGBSurfaceWithFormatFrom(&buffer[kBorder * kStride + kBorder], kW, kH, 32,
                                                     kStride * 4, SDL_PIXELFORMAT_RGB888),
                  &SDL_FreeSurface);
  SurfacePtr src = TaggedSurface(3, 4);
  SurfacePtr andDC = MakeSurface(3, 4, 0);
  const int32_t positions[] = {INT32_MIN, -3, 1, INT32_MAX};
  const int32_t sizes[] = {INT32_MIN, 0, 3, INT32_MAX};
  for (int32_t sx : positions)
    for (int32_t sy : positions)
      for (int32_t sw : sizes)
        for (int32_t sh : sizes)
          for (int32_t dx : positions)
            for (int32_t dy : positions) {
              BltCopy(src.get(), sx, sy, sw, sh, dest.get(), dx, dy);
              BltMasked(andDC.get(), src.get(), sx, sy, sw, sh, dest.get(), dx, dy);
              for (int32_t dw : sizes)
                for (int32_t dh : sizes) {
                  StretchCopy(src.get(), sx, sy, sw, sh, dest.get(), dx, dy, dw, dh);
                  StretchMasked(andDC.get(), src.get(), sx, sy, sw, sh, dest.get(), dx, dy, dw, dh);
                }
            }
  for (int y = 0; y < kH + 2 * kBorder; ++y) {
    for (int x = 0; x < kStride; ++x) {
      const bool inside = y >= kBorder && y < kBorder + kH && x >= kBorder && x < kBorder + kW;
      if (inside) continue;
      ASSERT_EQ(buffer[y * kStride + x], kGuard) << "guard at " << x << "," << y;
    }
  }
}

}  // namespace
