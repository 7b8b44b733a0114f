// The XDG rules for a user's folders, apart from the environment so that they can be tested.
#pragma once

#include <string>

// $XDG_x_HOME/yontaku, or $HOME/`fallback`/yontaku when XDG_x_HOME is unset, empty or relative
// (as the XDG rules ask); empty when HOME is unset or empty too.
std::string XdgFolder(const char* xdgHome, const char* home, const char* fallback);

// The data folder: $XDG_DATA_HOME/yontaku, by default ~/.local/share/yontaku.
inline std::string XdgDataFolder(const char* xdgDataHome, const char* home) {
  return XdgFolder(xdgDataHome, home, ".local/share");
}

// The configuration folder: $XDG_CONFIG_HOME/yontaku, by default ~/.config/yontaku.
inline std::string XdgConfigFolder(const char* xdgConfigHome, const char* home) {
  return XdgFolder(xdgConfigHome, home, ".config");
}
