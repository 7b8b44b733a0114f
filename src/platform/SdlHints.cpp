#include "platform/SdlHints.h"

#include <SDL.h>

void SetGameHints() {
  // Without this SDL loads Mesa for the window surface: about 90 MB more resident memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL's handlers turn SIGINT and SIGTERM into a close request that waits for the next event
  // pump, and nothing at all while the display is being reached; left to the system, the signals
  // end the game at once, wherever it is.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL reads the window class from the environment when the video subsystem starts; a class
  // that the user set there is kept.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}
