#include "system/UserDataFolder.h"

#include <filesystem>

#include "system/UserFolderCalls.h"

namespace fs = std::filesystem;

// The folder that the page keeps in IndexedDB: one player per browser profile and site.
std::string UserDataFolder() { return YONTAKU_USER_FOLDER; }

// The extras mode's settings are kept there as well.
std::string UserConfigFolder() { return YONTAKU_USER_CONFIG_FOLDER; }

std::string MakeFoldersForUser(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return error ? error.message() : std::string();
}
