// The call that each system makes its own way (posix/UserDataFolder.cpp: mkdir with 0700;
// windows/UserDataFolder.cpp: folders that take their permissions from %APPDATA%).
// UserDataFolder.cpp says the rest, once.
#pragma once

#include <string>

// Makes folder and every missing folder above it. Empty when it is there; otherwise the
// system's reason.
std::string MakeFoldersForUser(const std::string& folder);
