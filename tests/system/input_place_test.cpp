// The one check of "a file is there and it is not a folder", with the cause the system gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "system/InputFile.h"

namespace {

using ::testing::HasSubstr;
using Kind = InputPlace::Kind;
namespace fs = std::filesystem;

TEST(InputPlaceTest, EachPlaceSaysWhatStandsThereAndWhy) {
  TempFolder temp;
  temp.Write("file.dat", "");
  fs::create_directory(temp.Place("folder"));
  fs::create_symlink(temp.Place("loop-b"), temp.Place("loop-a"));
  fs::create_symlink(temp.Place("loop-a"), temp.Place("loop-b"));
  struct Case {
    std::string path;
    Kind kind;
    const char* why;  // in the message
  } cases[] = {
      {temp.Place("file.dat"), Kind::File, ""},
      {temp.Place("missing.dat"), Kind::Missing, "missing.dat がありません。"},
      {temp.Place("folder"), Kind::Folder, "folder はフォルダーです。通常のファイルを指定してください。"},
      // Not "missing": the system's own cause.
      {temp.Place("loop-a"), Kind::Unreachable, "loop-a を開けません（Too many levels of symbolic links）。"},
      {temp.Place(std::string(300, 'n')), Kind::Unreachable, "を開けません（File name too long）。"},
      {temp.Place("file.dat/inside"), Kind::Unreachable, "を開けません（Not a directory）。"},
  };
  for (const Case& c : cases) {
    const InputPlace place = LookAtInputPlace(c.path);
    EXPECT_EQ(place.kind, c.kind) << c.path;
    if (c.kind == Kind::File) {
      EXPECT_EQ(place.Why(), "");
      continue;
    }
    const std::string message = NoInputFile("問題ファイル", c.path, place).what();
    EXPECT_THAT(message, ::testing::StartsWith("問題ファイル " + temp.path().string())) << c.path;
    EXPECT_THAT(message, HasSubstr(c.why)) << c.path;
  }
}

TEST(InputPlaceTest, ReadingSaysTheSameAsTheCheck) {
  TempFolder temp;
  fs::create_directory(temp.Place("folder"));
  for (const char* name : {"missing.dat", "folder"}) {
    const std::string path = temp.Place(name);
    try {
      ReadInputFile(path, 100, "問題ファイル");
      FAIL() << name;
    } catch (const InputFileError& e) {
      EXPECT_STREQ(e.what(), NoInputFile("問題ファイル", path, LookAtInputPlace(path)).what()) << name;
    }
  }
}

}  // namespace
