#include "system/UserDataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "system/web/WebFolders.h"

// The folder that the page keeps in IndexedDB: there is one player per browser profile.
std::string UserDataFolder() { return kPlayerFolder; }

std::string MakeUserDataFolder() {
  if (mkdir(kPlayerFolder, 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  return {};
}
