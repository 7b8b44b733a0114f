// Drawing on the persistent surface: the pen, transparent text, boxes, and number texts.
#include <gtest/gtest.h>

#include "Pixels.h"
#include "ScriptedPlatform.h"
#include "text/Text.h"

namespace {

// Members are initialised in declaration order. `io` is built first, so `w` can bind to its
// window, and `s` gives the pixel helpers a read-only view of the same canvas.
class CanvasTest : public ::testing::Test {
 protected:
  ScriptedPlatform io;
  Canvas& w = io.Window();
  const Canvas& s = w;
};

// PrintAt sets the pen to x 0 and moves y by one line step of the current size. The second half
// shows that the step follows the size: for size 14 it is that font's LineSkip.
TEST_F(CanvasTest, PrintAtLeavesThePenAtTheStartOfTheNextLine) {
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(16, 96, "テスト");
  EXPECT_EQ(w.PenX(), 0);
  EXPECT_EQ(w.PenY(), 96 + w.LineHeight());

  w.SetTextStyle(14, Colour::White);
  w.PrintAt(8, 224, "x");
  EXPECT_EQ(w.PenY(), 224 + w.FontOf(14).LineSkip());
}

TEST_F(CanvasTest, PrintWithoutBreakMovesThePenBySumOfAdvances) {
  w.SetTextStyle(16, Colour::White);
  Font& f = w.FontOf(16);
  // A fixed-pitch face: every full-width character has one advance, about twice a half-width one.
  EXPECT_EQ(f.Advance(U'あ'), f.Advance(U'漢'));
  EXPECT_EQ(f.Advance(U'あ'), f.Advance(U'：'));
  EXPECT_EQ(f.Advance(U'1'), f.Advance(U'W'));
  EXPECT_GT(f.Advance(U'あ'), f.Advance(U'1'));
  w.SetPenX(40);
  w.SetPenY(108);
  w.Print("[1] 東京");
  // "[1] 東京" has four half-width characters ('[', '1', ']', ' ') and two full-width ones. If the
  // half-width advance were 8 and the full-width 16, the pen would end at 40 + 32 + 32 = 104.
  // Print does not break lines, so y stays 108.
  EXPECT_EQ(w.PenX(), 40 + 4 * f.Advance(U'1') + 2 * f.Advance(U'あ'));
  EXPECT_EQ(w.PenY(), 108);
  // picMsg measures with the same advances and only moves its pen.
  const std::string before = Snapshot(s);
  w.Msg().SetPenX(8);
  w.Msg().Print("東");
  EXPECT_EQ(w.Msg().PenX(), 8 + f.Advance(U'東'));
  // An unchanged snapshot proves that Msg() moved only its own pen and drew nothing on the
  // surface.
  EXPECT_EQ(Snapshot(s), before);
  // Clear resets both of picMsg's pen coordinates to zero.
  w.Msg().Clear();
  EXPECT_EQ(w.Msg().PenX(), 0);
  EXPECT_EQ(w.Msg().PenY(), 0);
}

TEST_F(CanvasTest, TextIsDrawnTransparentlySoOverlaysKeepBothTexts) {
  // `cell` is one full-width advance. Columns 0–1 of the band hold the name, and column 4 is where
  // the overlay's colon lands after four ideographic spaces.
  const int cell = w.FontOf(16).Advance(U'あ');
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(472, 120, "太郎");
  const int nameInk = CountLit(s, 472, 120, 472 + 2 * cell - 1, 141);
  ASSERT_GT(nameInk, 20);
  // Before the overlay, column 4 is dark, so any ink found there later comes from the colon.
  EXPECT_EQ(CountLit(s, 472 + 4 * cell, 120, 472 + 5 * cell - 1, 141), 0);

  // The full-width spaces cover the name's cells but paint no background, so the name's lit-pixel
  // count must stay exactly the same.
  w.PrintAt(472, 120, "　　　　：");
  EXPECT_EQ(CountLit(s, 472, 120, 472 + 2 * cell - 1, 141), nameInk);       // the name is still there
  EXPECT_GT(CountLit(s, 472 + 4 * cell, 120, 472 + 5 * cell - 1, 141), 0);  // and so is the colon
}

TEST_F(CanvasTest, TextTakesItsColourAndIsClippedAtTheEdges) {
  w.SetTextStyle(16, Colour::Yellow);
  w.PrintAt(12, 108, "★");
  EXPECT_GT(CountColour(s, 12, 108, 40, 130, Colour::Yellow), 20);
  w.SetTextStyle(16, Colour::White);
  // Drawing past both edges must not fail, and the part that is on the surface still gets ink.
  w.PrintAt(630, 310, "ああああ");  // runs off the right and the bottom edge
  EXPECT_GT(CountLit(s, 630, 310, 639, 319), 0);
}

// x1..y2 go to FillBox as written: possibly swapped, negative or far off the surface.
struct BoxCase {
  const char* name;
  int x1, y1, x2, y2;
  int left, top, right, bottom;  // the pixels expected, clipped to the client area
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class FillBoxTest : public CanvasTest, public ::testing::WithParamInterface<BoxCase> {};

// Both corners are inclusive: "Corners" covers 200 × 20 = 4000 pixels. The second count over the
// whole 640 × 320 surface proves that nothing green lies outside the expected rectangle.
TEST_P(FillBoxTest, PaintsBothCornersAndNothingElse) {
  const BoxCase& c = GetParam();
  w.FillBox(c.x1, c.y1, c.x2, c.y2, Colour::Green);
  const int expected = (c.right - c.left + 1) * (c.bottom - c.top + 1);
  EXPECT_EQ(CountColour(s, c.left, c.top, c.right, c.bottom, Colour::Green), expected);
  EXPECT_EQ(CountColour(s, 0, 0, 639, 319, Colour::Green), expected);
}

// "SwappedX" shows that FillBox orders the corners itself. "FarOutside" shows that huge
// coordinates are clipped to 0..639 × 0..319. The lambda gives each case its name in test output.
INSTANTIATE_TEST_SUITE_P(Boxes, FillBoxTest,
                         ::testing::Values(BoxCase{"OnePixel", 5, 7, 5, 7, 5, 7, 5, 7},
                                           BoxCase{"Corners", 436, 4, 635, 23, 436, 4, 635, 23},
                                           BoxCase{"WholeAreaBeyondTheEdge", 0, 0, 640, 320, 0, 0, 639, 319},
                                           BoxCase{"WholeArea", 0, 0, 639, 319, 0, 0, 639, 319},
                                           BoxCase{"SwappedX", 436, 4, 435, 23, 435, 4, 436, 23},
                                           BoxCase{"ClippedLeftAndTop", -10, -10, 3, 2, 0, 0, 3, 2},
                                           BoxCase{"FarOutside", -70000, -5, 2000000000, 400, 0, 0, 639, 319}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box off the surface on one axis must paint nothing at all. Clamping it naively would paint
// column 639 or row 0.
TEST_F(CanvasTest, FillBoxEntirelyOutsidePaintsNothing) {
  w.FillBox(700, 10, 800, 20, Colour::Green);
  w.FillBox(10, -20, 20, -1, Colour::Green);
  EXPECT_EQ(CountColour(s, 0, 0, 639, 319, Colour::Green), 0);
}

// The outline is one pixel wide and includes both corners. The inside, 469..630 × 93..214, is 162
// × 122 pixels and must stay cyan, and the pixels just beyond each edge stay cyan too.
TEST_F(CanvasTest, FrameBoxPaintsTheOutlineWithBothCornersAndLeavesTheInside) {
  w.FillBox(0, 0, 639, 319, Colour::Cyan);
  w.FrameBox(468, 92, 631, 215, Colour::White);
  for (auto [x, y] : {std::pair{468, 92}, {631, 92}, {468, 215}, {631, 215}, {500, 92}, {468, 150}}) {
    EXPECT_TRUE(IsColour(s, x, y, Colour::White)) << x << "," << y;
  }
  EXPECT_EQ(CountColour(s, 469, 93, 630, 214, Colour::Cyan), 162 * 122);
  EXPECT_TRUE(IsColour(s, 632, 92, Colour::Cyan));
  EXPECT_TRUE(IsColour(s, 467, 215, Colour::Cyan));
}

// The window repaints only what was drawn since its last repaint: the boxes' own pixels (the
// time bar's every 100 ms), or the whole surface once text was drawn.
TEST_F(CanvasTest, TheChangedAreaCoversWhatWasDrawnSinceItWasLastTaken) {
  // Turns an Area into a vector so that comparisons print all four values when they fail.
  auto area = [](const Canvas::Area& a) { return std::vector<int>{a.x, a.y, a.w, a.h}; };
  // A new canvas reports the whole surface once, and taking the area clears it.
  EXPECT_EQ(area(w.TakeChanged()), (std::vector<int>{0, 0, 640, 320}));  // a new canvas, whole
  EXPECT_TRUE(w.TakeChanged().Empty());
  w.FillBox(436, 4, 636, 24, Colour::Black);
  w.FillBox(436, 4, 435, 23, Colour::Cyan);  // the corners in either order
  // The union of 436..636 × 4..24 and 435..436 × 4..23 is 435..636 × 4..24. That gives w = 636 −
  // 435 + 1 = 202 and h = 24 − 4 + 1 = 21.
  EXPECT_EQ(area(w.TakeChanged()), (std::vector<int>{435, 4, 202, 21}));
  w.FillBox(700, 10, 800, 20, Colour::Green);  // entirely outside: nothing to repaint
  EXPECT_TRUE(w.TakeChanged().Empty());
  // A one-pixel box plus any text widens the changed area to the whole surface.
  w.FillBox(10, 10, 10, 10, Colour::Green);
  w.PrintAt(600, 300, "★");
  EXPECT_EQ(area(w.TakeChanged()), (std::vector<int>{0, 0, 640, 320}));
}

TEST(TextTest, ToWideTurnsDigitsAndBlanksFullWidth) {
  EXPECT_EQ(ToWide(4), "４");
  EXPECT_EQ(ToWide(10), "１０");
  EXPECT_EQ(ToWide(" 25"), "\u3000２５");
  EXPECT_EQ(ToWide(""), "");
}

// The field is `width` characters, right-aligned. A longer value keeps only its last `width`
// characters, so 1234 at width 3 gives "234", and −5 gives " -5".
TEST(TextTest, NumberFieldsAreRightAlignedAndCut) {
  struct Case {
    long value;
    int width;
    const char* field;
  };
  for (const Case& c :
       {Case{0, 3, "  0"}, Case{7, 3, "  7"}, Case{10, 3, " 10"}, Case{100, 3, "100"}, Case{0, 2, " 0"},
        Case{3, 2, " 3"}, Case{10, 2, "10"}, Case{-5, 3, " -5"}, Case{1234, 3, "234"}}) {
    EXPECT_EQ(NumberField(c.value, c.width), c.field) << c.value;
  }
}

// The string has 8 code points. The literal is split so that 'a' is not read as part of the \xFF
// escape. The invalid byte becomes U+FFFD, and decoding resumes at the next byte.
TEST(TextTest, Utf8CharactersRoundTrip) {
  const std::string text = "第1問：ｱ\\~★";
  std::string back;
  for (char32_t c : Utf8ToChars(text)) back += CharToUtf8(c);
  EXPECT_EQ(back, text);
  EXPECT_EQ(Utf8ToChars(text).size(), 8u);
  EXPECT_EQ(Utf8ToChars("\xFF"
                        "a"),
            std::u32string(U"\uFFFDa"));
}

}  // namespace
