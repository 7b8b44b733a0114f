// The one way the game and its tools open a file they read: without blocking, only a regular
// file, and only up to a size bound, so that a directory, a FIFO or a device fails at once with
// a message instead of reading as empty, hanging or filling memory.
#pragma once

#include <cstdint>
#include <string>

#include "system/InputFileError.h"

// Looks at path without opening it. Anything but a folder counts as a file here; reading it
// tells later whether it is a regular one.
InputPlace LookAtInputPlace(const std::string& path);

// Reads the whole regular file at path, at most maxBytes of it. `what` names the file in
// messages ("問題ファイル"); every message also names the path. Throws InputFileError.
std::string ReadInputFile(const std::string& path, uint64_t maxBytes, const std::string& what);
