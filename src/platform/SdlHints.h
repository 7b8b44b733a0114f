// What SDL is told before it opens a video subsystem, the same for the game's window and for the
// error window.
#pragma once

// The name the desktop knows the game by: the window class on X11 and the application id on
// Wayland, equal to the desktop file's name and its StartupWMClass, so that docks and task bars
// match the window to its launcher.
inline constexpr const char* kDesktopId = "io.github.yontaku.Yontaku";

// Sets SDL's hints for the next SDL_Init: no Mesa for the window surface, the window class, and
// no signal handlers of SDL's own. SDL clears its hints when it quits, so this is called before
// every start of the video subsystem.
void SetGameHints();
