#include "system/UserDataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "system/posix/XdgDataFolder.h"

namespace fs = std::filesystem;

std::string XdgDataFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    return (fs::path(xdgDataHome) / "yontaku").lexically_normal().string();
  }
  if (home && *home) return (fs::path(home) / ".local/share/yontaku").lexically_normal().string();
  return {};
}

std::string UserDataFolder() { return XdgDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }
