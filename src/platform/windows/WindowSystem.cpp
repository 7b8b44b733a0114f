// On Windows SDL does all of this itself: titles are UTF-16 already, the window takes the
// program's icon from its resources, and no X error can end the game.
#include "platform/WindowSystem.h"
#include "platform/GameIcon.h"

void SetPlainTitle(SDL_Window*, const std::string&) {}

void WatchForDestroyedWindow(SDL_Window*, void (*)()) {}

void StopWatchingWindow() {}

bool IsWindowGone(const SDL_Event&, SDL_Window*) { return false; }

void SetGameIcon(SDL_Window*) {}

void ShowWindowSurface(SDL_Window* window, const SDL_Rect& rect) {
  SDL_UpdateWindowSurfaceRects(window, &rect, 1);
}

bool WaitForEvent(SDL_Event& event, int timeoutMs) { return SDL_WaitEventTimeout(&event, timeoutMs) != 0; }

// Windows converts between colour depths itself: SDL draws on every screen there.
int ScreenDepth(SDL_Window*) { return 0; }
