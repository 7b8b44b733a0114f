// Writing the tool's output file whole or not at all.
#pragma once

#include <functional>
#include <string>

// Writes text to path through a new file in the same folder and a rename, so that a reader
// never sees half a file and a failed run leaves the old file as it was. The new file is
// unnamed while it is written (a hidden temporary name where the file system cannot do that),
// so that no signal, not even SIGKILL, and no file size limit leaves a temporary file behind;
// a caught signal also says that the old file was kept. A symbolic link is written through to
// the file it points at (created when missing), and the link stays. The new file keeps the
// permission bits of the file it replaces (a new file gets 0666 less the umask). `written`
// runs once the data is on disk, just before the file takes its name. Throws GameError, which
// names the folder when the folder is what is wrong (missing, not a folder, not writable).
void ReplaceFile(const std::string& path, const std::string& text,
                 const std::function<void()>& written = nullptr);

// The file that writing to path reaches: path with every symbolic link on its last part
// followed, however many. Throws GameError for a loop of links.
std::string WriteTarget(const std::string& path);

// True when both paths name one existing file (the same device and inode), however written.
bool SameFile(const std::string& a, const std::string& b);

// From now on a file size limit (RLIMIT_FSIZE) makes a write fail with "File too large", which
// is reported like any other failure, instead of ending the process without a word.
void TakeFileSizeLimitAsWriteError();
