#include "system/UserDataFolder.h"

#include <windows.h>
#include <shlobj.h>

#include <filesystem>

#include "system/UserFolderCalls.h"
#include "system/windows/Wide.h"

std::string UserDataFolder() {
  wchar_t* appData = nullptr;
  std::string folder;
  // %APPDATA%: the roaming folder that follows the player from one computer to the next.
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &appData) == S_OK) {
    folder = Narrow(appData) + "\\" YONTAKU_FOLDER_NAME;
  }
  CoTaskMemFree(appData);
  return folder;
}

// Windows keeps settings and data in the same roaming folder.
std::string UserConfigFolder() { return UserDataFolder(); }

// The folders under %APPDATA% take the user's own permissions from it, as Windows intends.
std::string MakeFoldersForUser(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(Widen(folder)), ec);
  return ec ? ec.message() : std::string();
}
