#include "platform/WindowClose.h"

bool Form_QueryUnload(int16_t unloadMode) { return unloadMode != kUnloadFromCode; }
