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
std::string PathIn(const std::string& folder, const char* name) { return (fs::path(folder) / name).string(); }

// Cues whose folders are these.
CueSound CuesFrom(std::vector<std::string> folders) {
  return CueSound([folders] { return folders; });
}

std::vector<std::string> Requested(const ScriptedPlatform& io) {
  std::vector<std::string> files;
  for (const auto& w : io.waves) files.push_back(w.fileName);
  return files;
}

TEST(CueSoundTest, EachCuePlaysItsOwnWaveOnceWithoutWaiting) {
  TempFolder temp;
  ScriptedPlatform io;
  CueSound sound = CuesFrom({temp.Place("sounds")});
  fs::create_directory(temp.Place("sounds"));
  const std::string dir = temp.Place("sounds");
  for (Cue cue : {Cue::AnswerTaken, Cue::Correct, Cue::Wrong, Cue::TimeOut, Cue::Tick, Cue::Flourish}) {
    sound.Play(io, cue);
  }
  EXPECT_THAT(Requested(io), ::testing::ElementsAre(PathIn(dir, "answer.wav"), PathIn(dir, "correct.wav"),
                                                    PathIn(dir, "wrong.wav"), PathIn(dir, "timeout.wav"),
                                                    PathIn(dir, "tick.wav"), PathIn(dir, "flourish.wav")));
  for (const auto& w : io.waves) EXPECT_EQ(w.mode, 1) << w.fileName;
}

TEST(CueSoundTest, TheFirstFolderThatExistsAtTheFirstCueHoldsTheWaves) {
  TempFolder temp;
  ScriptedPlatform io;
  temp.Write("file", "");  // a file of that name is no folder
  int asked = 0;
  CueSound sound([&] {
    ++asked;
    return std::vector<std::string>{temp.Place("file"), temp.Place("missing"), temp.Place("late"),
                                    temp.Place("shared")};
  });
  fs::create_directory(temp.Place("shared"));
  // Made after the cues were set up but before the first cue: the folders are looked at then.
  fs::create_directory(temp.Place("late"));
  EXPECT_EQ(asked, 0);
  sound.Play(io, Cue::Tick);
  fs::remove(temp.Place("late"));
  sound.Play(io, Cue::Tick);
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(Requested(io), ::testing::Each(PathIn(temp.Place("late"), "tick.wav")));
  EXPECT_EQ(io.waves.size(), 2u);
}

TEST(CueSoundTest, PreparingOpensTheDeviceWithACallThatNamesNoFile) {
  TempFolder temp;
  ScriptedPlatform io;
  CueSound sound = CuesFrom({temp.Place(".")});
  sound.Prepare(io);
  ASSERT_EQ(io.waves.size(), 1u);
  EXPECT_EQ(io.waves[0].fileName, "");
  EXPECT_EQ(io.waves[0].mode, 1);
}

TEST(CueSoundTest, WithoutAFolderOfWavesNothingIsRequested) {
  TempFolder temp;
  ScriptedPlatform io;
  for (CueSound sound : {CueSound(), CuesFrom({}), CuesFrom({temp.Place("missing")})}) {
    sound.Prepare(io);
    sound.Play(io, Cue::Correct);
    sound.Play(io, Cue::Flourish);
  }
  EXPECT_TRUE(io.waves.empty());
}

}  // namespace
