// Naming the kind of a file that is not a regular one, for messages.
#pragma once

#include <string>

// What a file of this st_mode is, in words ("フォルダー", "名前付きパイプ（FIFO）").
std::string FileKindName(unsigned mode);
