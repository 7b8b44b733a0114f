#include "app/QuestionFilePlaces.h"

#include <filesystem>

#include "helpers/M_Function.h"
#include "system/UserDataFolder.h"
#include "text/GameError.h"
#include "text/SafeText.h"

namespace fs = std::filesystem;

std::vector<std::string> QuestionFilePlaces(const std::string& appPath, const std::string& userFolder,
                                            const std::string& binToData) {
  std::vector<std::string> places{appPath + "quizdata.dat"};
  if (!userFolder.empty()) places.push_back((fs::path(userFolder) / "quizdata.dat").string());
  places.push_back((fs::path(appPath) / binToData / "yontaku" / "quizdata.dat").lexically_normal());
  return places;
}

std::vector<std::string> QuestionFilePlaces() {
  return QuestionFilePlaces(AppPath(), UserDataFolder(), YONTAKU_BIN_TO_DATA);
}

std::string FindQuestionFile(const std::vector<std::string>& places) {
  std::string tried;
  for (const auto& place : places) {
    std::error_code ec;
    const auto status = fs::status(place, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return place;
    tried += "\n  " + Visible(place);
  }
  throw GameError(
      "問題ファイル quizdata.dat が見つかりません。次の場所を順に探しました:" + tried +
      "\n問題ファイルを指定するときは yontaku FILE と起動してください。");
}
