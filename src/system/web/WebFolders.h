// Where the page puts the bundle that it loads with the program in the browser's file system.
// (The player's own folder, /player, is set with the other places in cmake/QuestionPlaces.cmake.)
#pragma once

#include "GameFacts.h"

// The program's folder: the bundled questions lie in data/ and the font in fonts/ below it.
inline constexpr const char* kBundleFolder = YONTAKU_WEB_BUNDLE_FOLDER;
