// Where the page puts the game's files in the browser's file system: the bundle that the page
// loads with the program, and the player's own files, kept in the browser's IndexedDB.
#pragma once

// The program's folder: the bundled questions lie in data/ and the font in fonts/ below it.
inline constexpr const char* kBundleFolder = "/game";

// The player's own question file and the game's records; the page mounts IndexedDB here before
// the game starts and writes it back when it changes.
inline constexpr const char* kPlayerFolder = "/player";
