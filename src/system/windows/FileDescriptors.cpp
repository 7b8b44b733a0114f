#include "system/FileDescriptors.h"

// A window program on Windows has no standard streams that a later file could take over, and
// its handles have no small limit.
void OpenClosedStandardStreams() {}

int FreeFileDescriptors(int upTo) { return upTo; }
