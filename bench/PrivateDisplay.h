// A private Xvfb server for the rest of the process, kept apart from the game's headers (Xlib
// names a type Font, as the game does).
#pragma once

#include <string>

// Starts the server once and returns its display name (":N").
std::string PrivateDisplay();
