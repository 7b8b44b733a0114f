#include "system/UserDataFolder.h"

#include <windows.h>
#include <shlobj.h>

#include "system/windows/Wide.h"

std::string UserDataFolder() {
  wchar_t* appData = nullptr;
  std::string folder;
  // %APPDATA%: the roaming folder that follows the player from one computer to the next.
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &appData) == S_OK) {
    folder = Narrow(appData) + "\\yontaku";
  }
  CoTaskMemFree(appData);
  return folder;
}
