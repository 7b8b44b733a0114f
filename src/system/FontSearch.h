// The Japanese faces that each system offers (posix/FontLookup.cpp: fontconfig;
// windows/FontLookup.cpp: the system's font list and the program's folder). FontLookup.cpp
// picks the first of fixed pitch and words the failure, the same on every system.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "system/FontLookup.h"

// Hands the Japanese faces that are really installed to take, best first, until take says yes.
// False when the system's font service cannot be started (fontconfig on Linux).
bool OfferJapaneseFaces(const std::function<bool(const FontFace&)>& take);

// Where a font file beside the program is looked for (empty when the system cannot tell), or
// nothing where the system takes none.
std::optional<std::string> FontFolderBesideProgram();
