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

// The same folder as the help and the manual pages name it, with this system's separators:
// "$XDG_DATA_HOME/yontaku" on Linux, "%APPDATA%\yontaku" on Windows.
std::string UserDataFolderShown();

// The settings folder named the same way: "$XDG_CONFIG_HOME/yontaku" or "%APPDATA%\yontaku".
std::string UserConfigFolderShown();

// Where that folder lies when the environment names none ("~/.local/share/yontaku" on Linux);
// empty where it never moves.
std::string UserDataFolderUsual();

// Both, as a message or the help names the folder:
// "$XDG_DATA_HOME/yontaku（既定は ~/.local/share/yontaku）".
std::string UserDataFolderNamed();

// Makes the user's data folder and every missing folder above it, new ones for the user alone
// (0700, as the XDG rules ask). Empty when it is there; otherwise the reason.
std::string MakeUserDataFolder();
