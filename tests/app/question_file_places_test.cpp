// Where the game looks for its questions, and the report when none are found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/QuestionFilePlaces.h"
#include "text/GameError.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

TEST(QuestionFilePlaces, BesideTheGameThenTheUsersDataThenTheInstalledShare) {
  EXPECT_THAT(QuestionFilePlaces("/opt/y/bin/", "/home/u/data/yontaku", "../share/yontaku/quizdata.dat"),
              ElementsAre("/opt/y/bin/quizdata.dat", "/home/u/data/yontaku/quizdata.dat",
                          "/opt/y/share/yontaku/quizdata.dat"));
  // A user without a data folder has no place of their own.
  EXPECT_THAT(QuestionFilePlaces("/usr/games/", "", "../share/yontaku/quizdata.dat"),
              ElementsAre("/usr/games/quizdata.dat", "/usr/share/yontaku/quizdata.dat"));
}

class FindQuestionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("yontaku-places-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Place(const std::string& name) { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(FindQuestionFileTest, TheFirstPlaceThatHoldsAFileWins) {
  std::ofstream(Place("second")) << "";
  std::ofstream(Place("third")) << "";
  fs::create_directory(Place("first"));  // a folder of that name is no question file
  EXPECT_EQ(FindQuestionFile({Place("first"), Place("second"), Place("third")}), Place("second"));
  EXPECT_EQ(FindQuestionFile({Place("third"), Place("second")}), Place("third"));
}

TEST_F(FindQuestionFileTest, WhenNoPlaceHoldsOneTheReportListsThemAll) {
  const std::vector<std::string> places{Place("a/quizdata.dat"), Place("b/quizdata.dat"), Place("c/quizdata.dat")};
  try {
    FindQuestionFile(places);
    FAIL() << "no error";
  } catch (const GameError& e) {
    const std::string message = e.what();
    for (const auto& p : places) EXPECT_THAT(message, HasSubstr("\n  " + p + "\n")) << p;
    EXPECT_THAT(message, HasSubstr("yontaku FILE"));
  }
}

}  // namespace
