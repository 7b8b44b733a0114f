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
    // The pump sleeps until an event comes or the wait has no time left, so that it ends on time
    // and wakes the processor once, not once a millisecond.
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
  // Unknown is said as such: the current folder would be some other program's place.
  if (folder.empty()) return "";
  return WithTrailingSeparator(folder);
}
