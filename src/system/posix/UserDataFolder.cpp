#include "system/UserDataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "system/UserFolderCalls.h"
#include "system/posix/XdgDataFolder.h"

namespace fs = std::filesystem;

std::string XdgFolder(const char* xdgHome, const char* home, const char* fallback) {
  if (xdgHome && fs::path(xdgHome).is_absolute()) {
    return (fs::path(xdgHome) / YONTAKU_FOLDER_NAME).string();  // as given: the system resolves ".."
  }
  if (home && *home) return (fs::path(home) / fallback / YONTAKU_FOLDER_NAME).string();
  return {};
}

std::string UserDataFolder() { return XdgDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string UserConfigFolder() { return XdgConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

std::string MakeFoldersForUser(const std::string& folder) {
  fs::path made;
  for (const fs::path& part : fs::path(folder)) {
    made /= part;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  }
  return {};
}
