// The words that messages use for what stands at a path and for what the system said.
#pragma once

#include <string>

#include "system/FileCalls.h"

// "フォルダー", "名前付きパイプ（FIFO）" and the like.
std::string FileKindName(FileKind kind);

// The system's words for the failure, or its number when it has none.
std::string Reason(const SystemFailure& failure);
