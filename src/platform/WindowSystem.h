// What the game's windows need from the window system beyond what SDL does for them.
#pragma once

#include <SDL.h>

#include <string>

// Writes `title` (UTF-8) into the window's old-style title property as well, marked as UTF-8:
// SDL writes it there in the locale's encoding marked as Latin-1, which window lists and tools
// that read it show garbled.
void SetPlainTitle(SDL_Window* window, const std::string& title);

// Called before SDL's video starts. SDL wakes its own event wait with a message to one of the
// game's windows, sent on a second connection; one sent just as the game destroys that window
// fails, and the failure, reported when SDL closes the connection, must not end the program.
void ToleratePostsToGoneWindows();

// From now on, another program destroying `window` calls `gone`, which must not return: from the
// window system's error report for the missing window (a drawing that comes before the event) or
// from IsWindowGone at the event pump, whichever is first.
void WatchForDestroyedWindow(SDL_Window* window, void (*gone)());

// Stops the watch, before the window is destroyed by the game itself.
void StopWatchingWindow();

// True for the event that tells that `window` was destroyed from outside.
bool IsWindowGone(const SDL_Event& event, SDL_Window* window);

// Copies the area `rect` of the window's surface to the screen at once.
void ShowWindowSurface(SDL_Window* window, const SDL_Rect& rect);

// Waits for the next event and takes it from the queue: at most timeoutMs (however
// long: -1), sleeping in the system meanwhile. False when no event came in time.
bool WaitForEvent(SDL_Event& event, int timeoutMs);

// The colour depth of the screen that `window` is on, in bits per pixel (8, 24, 30); 0 when the
// window system does not say. SDL names no pixel format for the depths it cannot draw on.
int ScreenDepth(SDL_Window* window);

// How many times larger than at 96 dots per inch the desktop asks pictures to be drawn, as a
// whole number rounded down (144 dots per inch is 1, 192 is 2); 1 when the desktop does not say.
// Asked once SDL's video subsystem runs, before the window is made.
int DesktopScale();
