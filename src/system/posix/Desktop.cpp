#include "system/Desktop.h"

#include <cstdlib>

bool DesktopSession() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
