// Where the extras mode's sound cues find their waves, and the cues that play them.
#pragma once

#include <string>
#include <vector>

class CueSound;

// In order: sounds/ beside the executable (the build tree), then the bundled folder, `bundled`
// from the executable's folder (../share/yontaku/sounds when installed on Linux, data/sounds on
// Windows); with `flat`, the executable's folder itself last, where a zip unpacked without its
// folders puts the waves. None when the executable's folder is unknown.
std::vector<std::string> SoundFolders(const std::string& appPath, const std::string& bundled,
                                      bool flat = false);

// The same for this process and the installed layout.
std::vector<std::string> SoundFolders();

// The game's sound cues, whose waves are looked for in SoundFolders() at the first cue.
CueSound& GameCueSound();
