#include "helpers/M_Function.h"

#include <algorithm>
#include <climits>

#include "platform/Platform.h"
#include "system/ExecutableFolder.h"

void Wait(Platform& io, int32_t milliseconds) {
  const uint32_t start = io.GetTickCount();
  uint32_t now = start;
  // The unsigned difference stays right when the tick counter wraps during the wait.
  while (static_cast<int32_t>(now - start) < milliseconds) {
    now = io.GetTickCount();
    // The pump waits for an event no longer than the wait has left, so that it ends on time.
    const int64_t left = int64_t{milliseconds} - static_cast<int32_t>(now - start);
    io.PumpEventsWithin(static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX)));
  }
}

std::string WithTrailingSeparator(const std::string& dir) {
  if (!dir.empty() && dir.back() == '/') return dir;
  return dir + "/";
}

std::string AppPath() {
  const std::string folder = ExecutableFolder();
  if (folder.empty()) return "./";
  return WithTrailingSeparator(folder);
}
