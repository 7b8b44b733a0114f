// The process's table of open files, which launchers and limits can leave short.
#pragma once

// Opens the null device on each standard stream (input, output, error) that is closed, so that
// the next file opened (the display connection, say) cannot take its number and receive what
// the program writes there. Called first thing, before anything else opens a file.
void OpenClosedStandardStreams();

// How many more files the process could open now before it reaches its limit of open files (or
// the system its own), counted up to `upTo`: what is left behind a display, a font or a file
// that would not open.
int FreeFileDescriptors(int upTo);
