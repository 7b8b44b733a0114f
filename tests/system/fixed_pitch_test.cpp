// The fixed-pitch rule that the font lookup applies to every face it finds, with the real fonts.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "system/FixedPitch.h"
#include "system/FontLookup.h"

namespace {

constexpr char kFonts[] = "/usr/share/fonts/truetype/bizud-gothic/";

TEST(FixedPitchTest, TakesFixedFacesAndRefusesProportionalOnesAndWhatIsNoFont) {
  TempFolder temp;
  temp.Write("not-a-font.ttf", "This is no font.");
  struct Case {
    std::string path;
    bool fixed;
  } cases[] = {
      {std::string(kFonts) + "BIZUDGothic-Bold.ttf", true},
      {std::string(kFonts) + "BIZUDGothic-Regular.ttf", true},
      // The proportional sister face: its "i" is narrower than its "W".
      {std::string(kFonts) + "BIZUDPGothic-Bold.ttf", false},
      {temp.Place("not-a-font.ttf"), false},
      {temp.Place("missing.ttf"), false},
  };
  for (const auto& c : cases) {
    FontFace face;
    face.path = c.path;
    EXPECT_EQ(IsFixedPitch(face), c.fixed) << c.path;
  }
}

TEST(FixedPitchTest, TheFaceThatTheLookupFindsIsOfFixedPitch) {
  const FontFace face = FindJapaneseFace();
  EXPECT_TRUE(IsFixedPitch(face)) << face.path;
}

}  // namespace
