// Where SDL does all of this itself (Windows, the browser): titles need no second copy, the icon
// comes from the program's resources or not at all, and nothing outside the game destroys its
// window without SDL saying so as a close.
#include "platform/GameIcon.h"
#include "platform/WindowSystem.h"

void SetPlainTitle(SDL_Window*, const std::string&) {}

void ToleratePostsToGoneWindows() {}

void WatchForDestroyedWindow(SDL_Window*, void (*)()) {}

void StopWatchingWindow() {}

bool IsWindowGone(const SDL_Event&, SDL_Window*) { return false; }

void SetGameIcon(SDL_Window*) {}
