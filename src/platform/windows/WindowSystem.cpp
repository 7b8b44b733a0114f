// Windows needs little beyond SDL's own calls here. The title, the icon and the window's
// destruction, which SDL handles itself on Windows, are in platform/SdlOwnWindow.cpp.
#include "platform/WindowSystem.h"

#include <windows.h>

#include "platform/WindowScale.h"

void ShowWindowSurface(SDL_Window* window, const SDL_Rect& rect) {
  SDL_UpdateWindowSurfaceRects(window, &rect, 1);
}

bool WaitForEvent(SDL_Event& event, int timeoutMs) { return SDL_WaitEventTimeout(&event, timeoutMs) != 0; }

// Windows converts between colour depths itself: SDL draws on every screen there.
int ScreenDepth(SDL_Window*) { return 0; }

// The system's DPI, which a program declared DPI-aware (the manifest) is told as it is, in place
// of 96 and a stretched window.
int DesktopScale() {
  HDC screen = GetDC(nullptr);
  if (!screen) return 1;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return ScaleForDotsPerInch(dpi);
}
