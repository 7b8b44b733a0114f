// The scale that a window opens at and where the picture goes when the window is resized.
#include "platform/WindowScale.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowScale, TheDesktopsDotsPerInchAskForAWholeNumberScaleRoundedDown) {
  const struct {
    double dpi;
    int scale;
  } cases[] = {
      {96, 1},  {100, 1}, {120, 1},   {144, 1},  // 150 %: a whole number keeps the pixels sharp
      {188, 2}, {192, 2}, {191.9, 2},            // a server's rounded millimetres
      {240, 2}, {288, 3}, {384, 4},              // 250 %, 300 %, 400 %
      {0, 1},   {-96, 1}, {1e9, 1},              // a screen that says nothing sensible
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleForDotsPerInch(c.dpi), c.scale) << c.dpi;
}

TEST(WindowScale, AResizedWindowShowsThePictureCentredAtTheLargestWholeScale) {
  const struct {
    int width, height;
    Placement at;
  } cases[] = {
      {640, 320, {0, 0, 1}},      {1280, 640, {0, 0, 2}},    // the window as it was opened
      {1024, 768, {192, 224, 1}}, {1920, 1080, {0, 60, 3}},  // full screen
      {2560, 1440, {0, 80, 4}},   {1366, 768, {43, 64, 2}},
      {3000, 400, {1180, 40, 1}}, {600, 300, {0, 0, 1}},  // too small: the top-left part
  };
  for (const auto& c : cases) {
    const Placement p = CentredPlacement(c.width, c.height);
    EXPECT_EQ(p.x, c.at.x) << c.width << " x " << c.height;
    EXPECT_EQ(p.y, c.at.y) << c.width << " x " << c.height;
    EXPECT_EQ(p.scale, c.at.scale) << c.width << " x " << c.height;
  }
}

TEST(WindowScale, AnAskedScaleIsLoweredToWhatFitsTheUsableArea) {
  EXPECT_EQ(FittingScale(4, 1280, 1024), 2);
  EXPECT_EQ(FittingScale(2, 1280, 640), 2);
  EXPECT_EQ(FittingScale(2, 1279, 640), 1);
  EXPECT_EQ(FittingScale(3, 600, 300), 1);
}

}  // namespace
