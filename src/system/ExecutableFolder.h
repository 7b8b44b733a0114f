// Where the running program's executable lies.
#pragma once

#include <string>

// The folder that holds the running executable, as the system reports it; empty when the
// system cannot tell.
std::string ExecutableFolder();
