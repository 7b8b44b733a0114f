// The folder where this user keeps the game's own files.
#pragma once

#include <string>

// The user's folder for the game's data (on Linux $XDG_DATA_HOME/yontaku, by default
// ~/.local/share/yontaku); empty when the user has none.
std::string UserDataFolder();
