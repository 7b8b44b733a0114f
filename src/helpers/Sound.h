// The helper module's wave and MIDI wrappers: the system's sound service plays them.
#pragma once

#include "system/Sound.h"
