#include "system/ExecutableFolder.h"

#include "system/web/WebFolders.h"

// The page loads the bundle into a folder of its own, which stands for the executable's.
std::string ExecutableFolder() { return kBundleFolder; }
