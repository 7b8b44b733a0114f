// Where the sound cues look for their waves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/SoundFolders.h"

namespace {

using ::testing::ElementsAre;

TEST(SoundFolders, BesideTheGameThenTheBundledFolder) {
  EXPECT_THAT(SoundFolders("/opt/y/bin/", "../share/yontaku/sounds"),
              ElementsAre("/opt/y/bin/sounds", "/opt/y/share/yontaku/sounds"));
  EXPECT_THAT(SoundFolders("/home/u/yontaku/", "data/sounds"),
              ElementsAre("/home/u/yontaku/sounds", "/home/u/yontaku/data/sounds"));
  // An executable whose folder is unknown has none.
  EXPECT_THAT(SoundFolders("", "../share/yontaku/sounds"), ::testing::IsEmpty());
}

}  // namespace
