// Windows needs nothing beyond SDL's own calls here. The title, the icon and the window's
// destruction, which SDL handles itself on Windows, are in platform/SdlOwnWindow.cpp.
#include "platform/WindowSystem.h"

void ShowWindowSurface(SDL_Window* window, const SDL_Rect& rect) {
  SDL_UpdateWindowSurfaceRects(window, &rect, 1);
}

bool WaitForEvent(SDL_Event& event, int timeoutMs) { return SDL_WaitEventTimeout(&event, timeoutMs) != 0; }

// Windows converts between colour depths itself: SDL draws on every screen there.
int ScreenDepth(SDL_Window*) { return 0; }
