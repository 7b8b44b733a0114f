// Where the extras mode's sound cues find their waves.
#pragma once

#include <string>
#include <vector>

// In order: sounds/ beside the executable (the build tree), then the bundled folder, `bundled`
// from the executable's folder (../share/yontaku/sounds when installed on Linux, data/sounds on
// Windows). None when the executable's folder is unknown.
std::vector<std::string> SoundFolders(const std::string& appPath, const std::string& bundled);

// The same for this process and the installed layout.
std::vector<std::string> SoundFolders();
