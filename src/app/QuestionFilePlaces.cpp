#include "app/QuestionFilePlaces.h"

#include <filesystem>

#include "helpers/M_Function.h"
#include "system/UserDataFolder.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/Utf8Path.h"

namespace fs = std::filesystem;

std::vector<std::string> QuestionFilePlaces(const std::string& appPath, const std::string& userFolder,
                                            const std::string& bundled) {
  std::vector<std::string> places{appPath + "quizdata.dat"};
  if (!userFolder.empty()) places.push_back(PathUtf8(Utf8Path(userFolder) / "quizdata.dat"));
  places.push_back(PathUtf8((Utf8Path(appPath) / Utf8Path(bundled)).lexically_normal()));
  return places;
}

std::vector<std::string> QuestionFilePlaces() {
  return QuestionFilePlaces(AppPath(), UserDataFolder(), YONTAKU_BUNDLED_QUESTIONS);
}

std::string FindQuestionFile(const std::vector<std::string>& places) {
  std::string tried;
  for (const auto& place : places) {
    std::error_code ec;
    const auto status = fs::status(Utf8Path(place), ec);
    if (fs::exists(status) && !fs::is_directory(status)) return place;
    tried += "\n  " + Visible(place);
  }
  throw GameError(
      "問題ファイル quizdata.dat が見つかりません。次の場所を順に探しました:" + tried +
      "\n問題ファイルを指定するときは yontaku FILE と起動してください。");
}
