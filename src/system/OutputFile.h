// Writing the tool's output file whole or not at all.
#pragma once

#include <functional>
#include <string>

// Writes text to path through a hidden temporary file in the same folder and a rename, so that
// a reader never sees half a file and a failed run leaves the old file as it was. The new file
// keeps the permission bits of the file it replaces (a new file gets 0666 less the umask). An
// interrupt or a termination while it writes removes the temporary file before the process
// ends. `written` runs once the data is on disk, just before the rename. Throws GameError.
void ReplaceFile(const std::string& path, const std::string& text,
                 const std::function<void()>& written = nullptr);

// True when both paths name one existing file (the same device and inode), however written.
bool SameFile(const std::string& a, const std::string& b);
