// Descrambling: hex groups XOR the key, each code turned into its code-page-932 character.
#include <gtest/gtest.h>

#include <cstdio>

#include "quiz/QuizText.h"
#include "system/Cp932.h"

namespace {

// The group that holds `code` under the build's key, in upper or lower case.
std::string Group(uint16_t code, bool lower = false) {
  char buf[8];
  std::snprintf(buf, sizeof buf, lower ? "%04x" : "%04X", static_cast<unsigned>(code ^ kQuizKey));
  return buf;
}

struct DecodeCase {
  const char* name;
  std::string scrambled;
  std::string text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesTheCharacters) { EXPECT_EQ(DecodeQuizText(GetParam().scrambled), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Codes, DecodeTest,
    ::testing::Values(DecodeCase{"DoubleByteIsOneCharacter", Group(0x96E2), "問"},
                      DecodeCase{"Dai", Group(0x91E6), "第"},
                      DecodeCase{"LowerCaseHex", Group(0x96E2, true) + Group(0x91E6, true), "問第"},
                      DecodeCase{"Ascii", Group('A') + Group('/') + Group('`'), "A/`"},
                      DecodeCase{"BackslashAndTilde", Group(0x5C) + Group(0x7E), "\\~"},
                      DecodeCase{"HalfWidthKatakana", Group(0xB1) + Group(0xDF), "ｱﾟ"},
                      DecodeCase{"IdeographicSpace", Group(0x8140), "\u3000"},
                      DecodeCase{"NecAndIbmExtensions", Group(0x8740) + Group(0xFA40), "①ⅰ"},
                      DecodeCase{"UndefinedCodesReadAsQuestionMarks",
                                 Group(0x80) + Group(0x81) + Group(0xFFFF) + Group(0x4142), "????"},
                      DecodeCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeShortGroupTest, AShortFinalGroupIsReadByItsDigitsAlone) {
  // "41" reads as 0041, "4" as 0004: both give one character.
  char two[8], four[8];
  std::snprintf(two, sizeof two, "%X", 0x41u);
  std::snprintf(four, sizeof four, "%04X", 0x41u);
  EXPECT_EQ(DecodeQuizText(Group(0x96E2) + two), DecodeQuizText(Group(0x96E2) + four));
  EXPECT_EQ(DecodeQuizText(Group(0x96E2) + two).size(), std::string("問").size() + DecodeQuizText(four).size());
}

TEST(DecodeKeyTest, GroupsFrom8000UpXorOnAllSixteenBits) {
  // Any key, any code: the group is code XOR key, and decoding undoes it.
  for (uint16_t key : {uint16_t{0x0000}, uint16_t{0x4B59}, uint16_t{0x8000}, uint16_t{0xFFFF}}) {
    char group[8];
    std::snprintf(group, sizeof group, "%04X", 0x96E2u ^ key);
    EXPECT_EQ(DecodeQuizText(group, key), "問") << key;
  }
}

TEST(ScrambleTest, ScramblingThenDecodingGivesTheTextBack) {
  const std::string text = "第1問：日本一高い山は？`ｶﾀｶﾅ＼①/～";
  EXPECT_EQ(DecodeQuizText(ScrambleQuizText(text)), text);
  EXPECT_EQ(ScrambleQuizText("問"), Group(0x96E2));
}

TEST(Cp932Test, HoldsOnlyCharactersThatReadBackTheSame) {
  EXPECT_EQ(CharToCp932(U'問'), 0x96E2);
  EXPECT_EQ(CharToCp932(U'ｱ'), 0xB1);
  EXPECT_FALSE(CharToCp932(U'\U0001F600'));  // an emoji
  EXPECT_FALSE(CharToCp932(U'é'));
  EXPECT_FALSE(CharToCp932(U'\u301C'));  // written as the code of "～", which reads back as U+FF5E
  EXPECT_EQ(Cp932ToChar(0x8160), U'\uFF5E');
}

}  // namespace
