#include "app/QuestionFilePlaces.h"

#include <cstdlib>
#include <filesystem>

#include "helpers/M_Function.h"
#include "platform/GameError.h"
#include "platform/SafeText.h"

namespace fs = std::filesystem;

std::optional<std::string> UserQuestionFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    return (fs::path(xdgDataHome) / "yontaku").lexically_normal().string();
  }
  if (home && *home) return (fs::path(home) / ".local/share/yontaku").lexically_normal().string();
  return std::nullopt;
}

std::vector<std::string> QuestionFilePlaces(const std::string& appPath, const char* xdgDataHome,
                                            const char* home, const std::string& binToData) {
  std::vector<std::string> places{appPath + "quizdata.dat"};
  if (const auto folder = UserQuestionFolder(xdgDataHome, home)) {
    places.push_back((fs::path(*folder) / "quizdata.dat").lexically_normal());
  }
  places.push_back((fs::path(appPath) / binToData / "yontaku" / "quizdata.dat").lexically_normal());
  return places;
}

std::vector<std::string> QuestionFilePlaces() {
  return QuestionFilePlaces(AppPath(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                            YONTAKU_BIN_TO_DATA);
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
