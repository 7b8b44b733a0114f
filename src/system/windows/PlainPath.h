// Paths written in the "\\?\" form, which Windows' own programs take as the path they name.
#pragma once

#include <string>

// "\\?\C:\x" as "C:\x" and "\\?\UNC\server\share\x" as "\\server\share\x"; a joined option
// value ("--output=\\?\C:\x") likewise. std::filesystem reads "\\?\C:" as a root of its own, so
// the folder of "\\?\C:\x" would be the volume "\\?\C:"; the plain form has none of that. Any
// other text, and a name too long for the plain form, stays as it is.
std::string PlainPathArgument(const std::string& argument);
