// The page's process starts with its standard streams open and has no limit of open files that a
// game comes near. It starts with a file mode mask that takes every permission away (0777), so
// that a file the game writes could not be read again, not even by the game after a reload: the
// usual 022 is set here, first thing, before any file is made.
#include "system/FileDescriptors.h"

#include <sys/stat.h>

void OpenClosedStandardStreams() { umask(022); }

int FreeFileDescriptors(int upTo) { return upTo; }
