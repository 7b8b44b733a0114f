// The folder where this user keeps the game's own files.
#pragma once

#include <string>

// The user's folder for the game's data (on Linux $XDG_DATA_HOME/yontaku, by default
// ~/.local/share/yontaku); empty when the user has none.
std::string UserDataFolder();

// Makes the user's data folder and every missing folder above it, new ones for the user alone
// (0700, as the XDG rules ask). Empty when it is there; otherwise the system's reason.
std::string MakeUserDataFolder();
