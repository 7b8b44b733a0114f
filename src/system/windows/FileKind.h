// Naming what a path is when it is no regular file, for messages.
#pragma once

#include <windows.h>

#include <string>

// "フォルダー" for a folder, the device or pipe kind for an open handle that is no disk file.
std::string FolderKindName();
std::string HandleKindName(HANDLE file);
