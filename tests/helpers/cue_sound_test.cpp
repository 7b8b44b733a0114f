// The sound cues' playback: which file each cue asks for, from which folder, in which mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "helpers/CueSound.h"

namespace {

namespace fs = std::filesystem;

// The path of `name` in `folder`, as the system writes it.
std::string In(const std::string& folder, const char* name) { return (fs::path(folder) / name).string(); }

std::vector<std::string> Requested(const ScriptedPlatform& io) {
  std::vector<std::string> files;
  for (const auto& w : io.waves) files.push_back(w.fileName);
  return files;
}

TEST(CueSoundTest, EachCuePlaysItsOwnWaveOnceWithoutWaiting) {
  TempFolder temp;
  ScriptedPlatform io;
  CueSound sound({temp.Place("sounds")});
  fs::create_directory(temp.Place("sounds"));
  const std::string dir = temp.Place("sounds");
  for (Cue cue : {Cue::AnswerTaken, Cue::Correct, Cue::Wrong, Cue::Tick, Cue::Flourish}) sound.Play(io, cue);
  EXPECT_THAT(Requested(io),
              ::testing::ElementsAre(In(dir, "answer.wav"), In(dir, "correct.wav"), In(dir, "wrong.wav"),
                                     In(dir, "tick.wav"), In(dir, "flourish.wav")));
  for (const auto& w : io.waves) EXPECT_EQ(w.mode, 1) << w.fileName;
}

TEST(CueSoundTest, TheFirstFolderThatExistsAtTheFirstCueHoldsTheWaves) {
  TempFolder temp;
  ScriptedPlatform io;
  temp.Write("file", "");  // a file of that name is no folder
  CueSound sound({temp.Place("file"), temp.Place("missing"), temp.Place("late"), temp.Place("shared")});
  fs::create_directory(temp.Place("shared"));
  // Made after the cues were set up but before the first cue: the folders are looked at then.
  fs::create_directory(temp.Place("late"));
  sound.Play(io, Cue::Tick);
  fs::remove(temp.Place("late"));
  sound.Play(io, Cue::Tick);
  EXPECT_THAT(Requested(io), ::testing::Each(In(temp.Place("late"), "tick.wav")));
  EXPECT_EQ(io.waves.size(), 2u);
}

TEST(CueSoundTest, PreparingOpensTheDeviceWithACallThatNamesNoFile) {
  TempFolder temp;
  ScriptedPlatform io;
  CueSound sound({temp.Place(".")});
  sound.Prepare(io);
  ASSERT_EQ(io.waves.size(), 1u);
  EXPECT_EQ(io.waves[0].fileName, "");
  EXPECT_EQ(io.waves[0].mode, 1);
}

TEST(CueSoundTest, WithoutAFolderOfWavesNothingIsRequested) {
  TempFolder temp;
  ScriptedPlatform io;
  for (const std::vector<std::string>& folders :
       {std::vector<std::string>{}, std::vector<std::string>{temp.Place("missing")}}) {
    CueSound sound(folders);
    sound.Prepare(io);
    sound.Play(io, Cue::Correct);
    sound.Play(io, Cue::Flourish);
  }
  EXPECT_TRUE(io.waves.empty());
}

}  // namespace
