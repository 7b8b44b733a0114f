// The program's command line, as UTF-8 text whatever the system's own code page.
#pragma once

#include <string>
#include <vector>

// The arguments main received, the program's name first. On Windows they are read again from
// the wide command line, so that any file name arrives whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the console show UTF-8 text written to stdout and stderr, until the program ends.
void UseUtf8Console();
