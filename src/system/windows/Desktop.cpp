#include "system/Desktop.h"

// Every Windows session has its desktop.
bool DesktopSession() { return true; }
