// Strict UTF-8, and text from a file made safe to show.
#include <gtest/gtest.h>

#include "text/SafeText.h"
#include "text/Text.h"

namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  Utf8Fault fault;
  size_t length;
  char32_t c;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, ReadsOneCharacterOrNamesTheFault) {
  const Utf8Case& c = GetParam();
  const Utf8Char next = NextUtf8(c.bytes, 0);
  EXPECT_EQ(next.fault, c.fault);
  EXPECT_EQ(next.length, c.length);
  if (c.fault == Utf8Fault::None) {
    EXPECT_EQ(next.c, c.c);
  } else {
    // Lenient reading never turns a malformed sequence into the character it imitates.
    EXPECT_EQ(Utf8ToChars(c.bytes)[0], U'\uFFFD');
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "/", Utf8Fault::None, 1, U'/'},
                      Utf8Case{"TwoBytes", "\xC2\xA9", Utf8Fault::None, 2, U'\u00A9'},
                      Utf8Case{"ThreeBytes", "問", Utf8Fault::None, 3, U'問'},
                      Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", Utf8Fault::None, 4, U'\U0001F600'},
                      Utf8Case{"LastCharacter", "\xF4\x8F\xBF\xBF", Utf8Fault::None, 4, U'\U0010FFFF'},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", Utf8Fault::Overlong, 2, 0},
                      Utf8Case{"OverlongTab", "\xC0\x89", Utf8Fault::Overlong, 2, 0},
                      Utf8Case{"OverlongNul", "\xC0\x80", Utf8Fault::Overlong, 2, 0},
                      Utf8Case{"OverlongA", "\xE0\x81\x81", Utf8Fault::Overlong, 3, 0},
                      Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", Utf8Fault::Overlong, 4, 0},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", Utf8Fault::Surrogate, 3, 0},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", Utf8Fault::TooLarge, 4, 0},
                      Utf8Case{"F5Lead", "\xF5\x80\x80\x80", Utf8Fault::TooLarge, 4, 0},
                      Utf8Case{"TruncatedAtEnd", "\xE3\x81", Utf8Fault::Truncated, 2, 0},
                      Utf8Case{"TruncatedByAscii",
                               "\xE3"
                               "a",
                               Utf8Fault::Truncated, 1, 0},
                      Utf8Case{"StrayContinuation", "\x80", Utf8Fault::BadByte, 1, 0},
                      Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", Utf8Fault::BadByte, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeTextTest, ControlCharactersAndBadBytesBecomeVisible) {
  EXPECT_EQ(Visible("a\x1B]0;t\x07"
                    "b"),
            "a\\x1B]0;t\\x07b");
  EXPECT_EQ(Visible("1\r\n2\t3"), "1\\r\\n2\\t3");
  EXPECT_EQ(Visible("x\x7F\xC2\x9B"
                    "y"),
            "x\\x7F\\u009By");
  EXPECT_EQ(Visible("\xE2\x80\xAE"
                    "abc"),
            "\\u202Eabc");  // a right-to-left override
  EXPECT_EQ(Visible("\xC0\xAF問"), "\\xC0\\xAF問");
  EXPECT_EQ(Visible("日本一高い山は？"), "日本一高い山は？");
}

TEST(SafeTextTest, AnExcerptKeepsFortyCharactersAndMarksTheCut) {
  EXPECT_EQ(Excerpt(std::string(40, 'a')), std::string(40, 'a'));
  EXPECT_EQ(Excerpt(std::string(41, 'a')), std::string(40, 'a') + "…");
  std::string kanji;
  for (int i = 0; i < 50; ++i) kanji += "問";
  EXPECT_EQ(Excerpt(kanji), kanji.substr(0, 40 * 3) + "…");
  EXPECT_EQ(Excerpt("\x1B[2J", 2), "\\x1B[…");
  // Only the part shown is looked at: a huge text costs no more than a short one.
  const std::string huge(100'000'000, 'x');
  EXPECT_EQ(Excerpt(huge).size(), 40 + std::string("…").size());
}

}  // namespace
