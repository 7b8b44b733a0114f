// What a later start says while the game already runs.
#include "app/SecondStart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

TEST(SecondStart, SaysWhatTheRunningGameWillNotTake) {
  const Options plain{}, extras{"", 0, true};
  const Options mine{"C:\\q\\mine.dat", 0, false}, mineExtras{"C:\\q\\mine.dat", 0, true};
  const struct {
    const char* name;
    Options running, later;
    const char* said;  // empty: nothing to say
  } cases[] = {
      {"the same plain start", plain, plain, ""},
      {"the same extras start", extras, extras, ""},
      {"the same file", mine, mine, ""},
      {"no file of its own", mine, plain, ""},
      {"a scale is no matter", plain, Options{"", 3, false}, ""},
      {"another file", plain, mine, "問題ファイル C:\\q\\mine.dat で遊ぶには"},
      {"the extras mode on", plain, extras, "おまけモードで遊ぶには"},
      {"the extras mode off", extras, plain, "おまけなしのゲームで遊ぶには"},
      {"both", plain, mineExtras, "問題ファイル C:\\q\\mine.dat とおまけモードで遊ぶには"},
  };
  for (const auto& c : cases) {
    // The running game's options are first turned into a note by RunningGameNoteOf, and the later
    // start is compared against that note, so each case also checks the note's round trip.
    const std::string said = SecondStartMessage(RunningGameNoteOf(c.running), c.later);
    // An empty expected text demands an empty message. Any other text demands the bilingual
    // "already running" line and that text.
    if (*c.said == '\0') {
      EXPECT_EQ(said, "") << c.name;
    } else {
      EXPECT_THAT(said, HasSubstr("すでに起動しています")) << c.name;
      EXPECT_THAT(said, HasSubstr("Yontaku is already running")) << c.name;
      EXPECT_THAT(said, HasSubstr(c.said)) << c.name;
    }
  }
}

TEST(SecondStart, SaysNothingWithoutANoteItCanRead) {
  const Options extras{"", 0, true};
  // The later start always asks for the extras mode. Each of these notes would differ from it if
  // it were read, so an empty message shows that an unreadable note gives no warning.
  for (const std::string note : {"", "extras=", "extras=1", "extras=2\nfile=", "junk\nfile=x"}) {
    EXPECT_EQ(SecondStartMessage(note, extras), "") << note;
  }
}

}  // namespace
