// Where the game looks for its questions, and the report when none are found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "app/QuestionFilePlaces.h"
#include "text/GameError.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// The paths of the places that are looked in.
std::vector<std::string> LookedIn(const std::vector<QuestionFilePlace>& places) {
  std::vector<std::string> paths;
  for (const auto& p : places) {
    if (p.skipped.empty()) paths.push_back(p.path);
  }
  return paths;
}

TEST(QuestionFilePlaces, BesideTheGameThenTheUsersDataThenTheInstalledShare) {
  EXPECT_THAT(
      LookedIn(QuestionFilePlaces("/opt/y/bin/", "/home/u/data/yontaku", "../share/yontaku/quizdata.dat")),
      ElementsAre("/opt/y/bin/quizdata.dat", "/home/u/data/yontaku/quizdata.dat",
                  "/opt/y/share/yontaku/quizdata.dat"));
  // A user without a data folder has no place of their own.
  EXPECT_THAT(LookedIn(QuestionFilePlaces("/usr/games/", "", "../share/yontaku/quizdata.dat")),
              ElementsAre("/usr/games/quizdata.dat", "/usr/share/yontaku/quizdata.dat"));
  // The user's folder is taken as given: the system resolves any "..".
  EXPECT_THAT(LookedIn(QuestionFilePlaces("/usr/games/", "/home/u/link/../data/yontaku",
                                          "../share/yontaku/quizdata.dat")),
              ::testing::Contains("/home/u/link/../data/yontaku/quizdata.dat"));
}

TEST(QuestionFilePlaces, AZipUnpackedFlatKeepsThePlayersFilesFirstAndItsBundledFileLast) {
  // The package's layout names the bundled file so that no unpacking makes it quizdata.dat beside
  // the game: the player's own file in their folder still comes before it.
  EXPECT_THAT(LookedIn(QuestionFilePlaces("C:/Games/y/", "C:/Users/u/AppData/Roaming/yontaku",
                                          "data/bundled-quizdata.dat", "bundled-quizdata.dat")),
              ElementsAre("C:/Games/y/quizdata.dat", "C:/Users/u/AppData/Roaming/yontaku/quizdata.dat",
                          "C:/Games/y/data/bundled-quizdata.dat", "C:/Games/y/bundled-quizdata.dat"));
  const auto unknown = QuestionFilePlaces("", "/u", "data/bundled-quizdata.dat", "bundled-quizdata.dat");
  ASSERT_EQ(unknown.size(), 4u);
  EXPECT_THAT(unknown[3].skipped, HasSubstr("実行ファイルのフォルダーが分かりません"));
}

TEST(QuestionFilePlaces, AnUnknownExecutableFolderSkipsThePlacesBesideItAndSaysWhy) {
  const auto places = QuestionFilePlaces("", "/home/u/data/yontaku", "../share/yontaku/quizdata.dat");
  ASSERT_EQ(places.size(), 3u);
  EXPECT_THAT(LookedIn(places), ElementsAre("/home/u/data/yontaku/quizdata.dat"));
  EXPECT_THAT(places[0].skipped, HasSubstr("実行ファイルのフォルダーが分かりません"));
  EXPECT_THAT(places[2].skipped, HasSubstr("実行ファイルのフォルダーが分かりません"));
}

class FindQuestionFileTest : public ::testing::Test {
 protected:
  std::string Place(const std::string& name) { return temp.Place(name); }
  TempFolder temp;
};

TEST_F(FindQuestionFileTest, TheFirstPlaceThatHoldsAFileWins) {
  std::ofstream(Place("second")) << "";
  std::ofstream(Place("third")) << "";
  fs::create_directory(Place("first"));  // a folder of that name is no question file
  EXPECT_EQ(FindQuestionFile({{Place("first"), ""}, {Place("second"), ""}, {Place("third"), ""}}),
            Place("second"));
  EXPECT_EQ(FindQuestionFile({{Place("third"), ""}, {Place("second"), ""}}), Place("third"));
  // A skipped place is not looked in, even where a file of its name exists.
  EXPECT_EQ(FindQuestionFile({{Place("third"), "why"}, {Place("second"), ""}}), Place("second"));
}

TEST_F(FindQuestionFileTest, WhenNoPlaceHoldsOneTheReportListsThemAll) {
  const std::vector<QuestionFilePlace> places{
      {Place("a/quizdata.dat"), ""}, {Place("b/quizdata.dat"), "見えません"}, {Place("c/quizdata.dat"), ""}};
  try {
    FindQuestionFile(places);
    FAIL() << "no error";
  } catch (const GameError& e) {
    const std::string message = e.what();
    for (const auto& p : places) {
      const std::string why = p.skipped.empty() ? " がありません" : " は探していません（" + p.skipped + "）";
      EXPECT_THAT(message, HasSubstr("\n  " + p.path + why)) << p.path;
    }
    EXPECT_THAT(message, HasSubstr("yontaku FILE"));
  }
}

}  // namespace
