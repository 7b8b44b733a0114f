// Where the sound cues look for their waves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/SoundFolders.h"

namespace {

using ::testing::ElementsAre;

TEST(SoundFolders, BesideTheGameThenTheBundledFolderThenAFlatPackage) {
  EXPECT_THAT(SoundFolders("/opt/y/bin/", "../share/yontaku/sounds"),
              ElementsAre("/opt/y/bin/sounds", "/opt/y/share/yontaku/sounds"));
  EXPECT_THAT(SoundFolders("/home/u/yontaku/", "data/sounds"),
              ElementsAre("/home/u/yontaku/sounds", "/home/u/yontaku/data/sounds"));
  // A zip unpacked without its folders leaves the waves beside the game.
  EXPECT_THAT(SoundFolders("/home/u/yontaku/", "data/sounds", true),
              ElementsAre("/home/u/yontaku/sounds", "/home/u/yontaku/data/sounds", "/home/u/yontaku"));
  // An executable whose folder is unknown has none.
  EXPECT_THAT(SoundFolders("", "../share/yontaku/sounds"), ::testing::IsEmpty());
}

}  // namespace
