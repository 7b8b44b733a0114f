#include "system/UserDataFolder.h"

#include "system/UserFolderCalls.h"
#include "text/Utf8Path.h"

namespace {

// Written with "/" where the places are set; shown as the system writes folders.
std::string Shown(const char* folder) { return PathUtf8(Utf8Path(folder).make_preferred()); }

}  // namespace

std::string UserDataFolderShown() { return Shown(YONTAKU_USER_FOLDER); }

std::string UserConfigFolderShown() { return Shown(YONTAKU_USER_CONFIG_FOLDER); }

std::string UserDataFolderUsual() { return Shown(YONTAKU_USER_FOLDER_USUAL); }

std::string UserDataFolderNamed() {
  const std::string usual = UserDataFolderUsual();
  return UserDataFolderShown() + (usual.empty() ? "" : "（既定は " + usual + "）");
}

std::string MakeUserFolder(const std::string& folder) {
  if (folder.empty()) return "ユーザーのフォルダーがどこにあるかわかりません";
  return MakeFoldersForUser(folder);
}

std::string MakeUserDataFolder() {
  const std::string folder = UserDataFolder();
  if (folder.empty()) return UserDataFolderNamed() + " がどこにあるかわかりません";
  return MakeFoldersForUser(folder);
}
