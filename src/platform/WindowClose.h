// frmMain's close request (Form_QueryUnload), raised by the window's event pump.
#pragma once

#include <cstdint>

// Where a close request came from: the close box or the desktop (0), or the program's own code (1).
constexpr int16_t kUnloadFromOutside = 0;
constexpr int16_t kUnloadFromCode = 1;

// True when the request ends the program: one from outside (any mode but kUnloadFromCode) does,
// at once. The window is never kept open, so there is nothing to cancel.
bool Form_QueryUnload(int16_t unloadMode);
