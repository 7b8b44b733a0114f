// The page shows a failure itself, beside the game, from what the game wrote to stderr: a
// window of the game's own would have nowhere to open.
#include "system/Desktop.h"

bool DesktopSession() { return false; }
