// Whether the program runs where a window can be shown.
#pragma once

// True inside a desktop session (on Linux: DISPLAY or WAYLAND_DISPLAY is set; on Windows
// always), where a failure is worth a window as well as a line on stderr.
bool DesktopSession();
