#include "system/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

// Terminals take the bytes as they come; the locale says how they are shown.
void UseUtf8Console() {}
