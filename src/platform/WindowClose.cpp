#include "platform/WindowClose.h"

#include "platform/Platform.h"

void Form_QueryUnload(Platform& io, int16_t& cancel, int16_t unloadMode) {
  (void)cancel;  // the window is never kept open
  if (unloadMode != 1) io.EndProcess();
}
