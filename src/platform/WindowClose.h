// frmMain's close request (Form_QueryUnload), raised by the window's event pump.
#pragma once

#include <cstdint>

class Platform;

// A request from outside the program (any mode but 1) ends the process at once.
void Form_QueryUnload(Platform& io, int16_t& cancel, int16_t unloadMode);
