// The XDG rule for a user's data folder, apart from the environment so that it can be tested.
#pragma once

#include <string>

// $XDG_DATA_HOME/yontaku, or $HOME/.local/share/yontaku when XDG_DATA_HOME is unset, empty or
// relative (as the XDG rules ask); empty when HOME is unset or empty too.
std::string XdgDataFolder(const char* xdgDataHome, const char* home);
