/*
 * Lists the places where the question file is sought, describes them for the help text, and walks
 * them to the first regular file. The parameterless QuestionFilePlaces feeds this process's
 * executable path, user folder and build-time bundle paths into the overload that takes them as
 * arguments. FindQuestionFile returns the first place that holds a file, or throws GameError
 * listing every place with its reason.
 */
#include "app/QuestionFilePlaces.h"

#include <filesystem>

#include "helpers/M_Function.h"
#include "system/InputFile.h"
#include "system/UserDataFolder.h"
#include "text/GameError.h"
#include "text/QuestionFileName.h"
#include "text/SafeText.h"
#include "text/Utf8Path.h"

namespace fs = std::filesystem;

std::vector<QuestionFilePlace> QuestionFilePlaces(const std::string& appPath, const std::string& userFolder,
                                                  const std::string& bundled, const std::string& flatBundled) {
  const std::string unknown = "実行ファイルのフォルダーが分かりません";
  // An empty appPath still gets a readable placeholder folder, so the skipped places show a path
  // in the error message.
  const fs::path exe = Utf8Path(appPath.empty() ? "（実行ファイルのフォルダー）" : appPath);
  std::vector<QuestionFilePlace> places{{PathUtf8(exe / kQuestionFileName), appPath.empty() ? unknown : ""}};
  if (!userFolder.empty()) places.push_back({PathUtf8(Utf8Path(userFolder) / kQuestionFileName), ""});
  // The executable's folder is as the system resolved it, without links, so taking
  // "bin/../share" as text leads where the system would.
  const fs::path installed = exe / Utf8Path(bundled);
  // For example, an executable folder /opt/y/bin and bundled ../share/yontaku/quizdata.dat give
  // /opt/y/share/yontaku/quizdata.dat; the placeholder path is left unnormalized.
  places.push_back(
      {PathUtf8(appPath.empty() ? installed : installed.lexically_normal()), appPath.empty() ? unknown : ""});
  if (!flatBundled.empty())
    places.push_back({PathUtf8(exe / Utf8Path(flatBundled)), appPath.empty() ? unknown : ""});
  return places;
}

std::vector<QuestionFilePlace> QuestionFilePlaces() {
  return QuestionFilePlaces(AppPath(), UserDataFolder(), YONTAKU_BUNDLED_QUESTIONS,
                            YONTAKU_FLAT_BUNDLED_QUESTIONS);
}

std::string QuestionFilePlacesHelp() {
  // The bundled file's folder, with this system's separators and one at the end; with the file's
  // name when that differs from the player's.
  const fs::path bundledFile = Utf8Path(YONTAKU_BUNDLED_QUESTIONS);
  fs::path bundled = bundledFile.parent_path().make_preferred();
  // Appending an empty name leaves a separator at the end, so the help shows a folder.
  bundled /= "";
  if (PathUtf8(bundledFile.filename()) != kQuestionFileName) bundled /= bundledFile.filename();
  const std::string flat = YONTAKU_FLAT_BUNDLED_QUESTIONS;
  const std::string program = YONTAKU_PROGRAM_FILE;
  std::string help =
      "問題ファイルを指定しないときは、次の順に " + std::string(kQuestionFileName) + " を探します:\n";
  help += "  実行ファイル " + program + " と同じフォルダー\n";
  help += "  " + UserDataFolderNamed() + "\n";
  help += "  " + program + " のフォルダーから見た " + PathUtf8(bundled) + "\n";
  if (!flat.empty())
    help += "  " + program + " と同じフォルダーの " + flat + "（フォルダーなしで展開したとき）\n";
  return help;
}

std::string FindQuestionFile(const std::vector<QuestionFilePlace>& places) {
  std::string tried;
  for (const auto& place : places) {
    // Skipped places are never looked at, only named in the message.
    if (!place.skipped.empty()) {
      tried += "\n  " + Visible(place.path) + " は探していません（" + place.skipped + "）";
      continue;
    }
    const InputPlace found = LookAtInputPlace(place.path);
    // A folder, a missing path or anything else that is not a file adds its reason to the message,
    // and the search goes on.
    if (found.kind == InputPlace::Kind::File) return place.path;
    tried += "\n  " + Visible(place.path) + " " + found.Why();
  }
  throw GameError("問題ファイル " + std::string(kQuestionFileName) +
                  " が見つかりません。次の場所を順に探しました:" + tried +
                  "\n問題ファイルを指定するときは yontaku FILE と起動してください。");
}
