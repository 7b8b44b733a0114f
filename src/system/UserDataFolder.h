// The folders where this user keeps the game's own files.
#pragma once

#include <string>

// The user's folder for the game's data (on Linux $XDG_DATA_HOME/yontaku, by default
// ~/.local/share/yontaku); empty when the user has none.
std::string UserDataFolder();

// The user's folder for the game's settings (on Linux $XDG_CONFIG_HOME/yontaku, by default
// ~/.config/yontaku; on Windows the same folder as the data); empty when the user has none.
std::string UserConfigFolder();

// Makes `folder` and every missing folder above it, new ones for the user alone (0700, as the
// XDG rules ask). Empty when it is there; otherwise the system's reason.
std::string MakeUserFolder(const std::string& folder);

// MakeUserFolder of the data folder.
std::string MakeUserDataFolder();
