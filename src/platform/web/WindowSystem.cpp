// In the browser SDL's window is the page's canvas: SDL gives the page the caption as its title,
// the page shows no icon, and nothing can destroy the canvas under the game
// (platform/SdlOwnWindow.cpp).
#include <emscripten.h>

#include <cmath>

#include "platform/WindowSystem.h"

// Gives the browser back its thread until `ms` milliseconds have passed (a negative count: for as
// long as it takes) or WakeSleeper is called, whichever is first. Asyncify unwinds the game's
// stack meanwhile and winds it up again afterwards. (The JavaScript is no C++ to format.)
// clang-format off
EM_ASYNC_JS(void, SleepUntilWoken, (double ms), {
  await new Promise(resolve => {
    const timer = ms >= 0 ? setTimeout(resolve, ms) : null;
    // An event wakes the game once the browser has handed it to every listener, SDL's among them.
    Module.yontakuWake = () => {
      if (timer !== null) clearTimeout(timer);
      setTimeout(resolve, 0);
    };
  });
  Module.yontakuWake = null;
});

// Called from SDL's event queue, inside the browser's event handler, while the game sleeps.
EM_JS(void, WakeSleeper, (), {
  if (Module.yontakuWake) {
    const wake = Module.yontakuWake;
    Module.yontakuWake = null;
    wake();
  }
});
// clang-format on

namespace {

int WakeOnEvent(void*, SDL_Event*) {
  WakeSleeper();
  return 0;
}

}  // namespace

// After every picture SDL would give the browser its thread for a moment, which the browser makes
// at least 4 ms once timers have called timers; the game's own waits give it back soon enough,
// and the browser shows the picture then.
void ShowWindowSurface(SDL_Window* window, const SDL_Rect& rect) {
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
  SDL_UpdateWindowSurfaceRects(window, &rect, 1);
  // SDL_Delay, which sound waits with, must still give the browser its thread.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "1");
}

// SDL's own wait looks at the queue every millisecond in the browser. This one sleeps on a
// browser timer instead and is woken by the first event that SDL queues.
bool WaitForEvent(SDL_Event& event, int timeoutMs) {
  static const bool watching = (SDL_AddEventWatch(&WakeOnEvent, nullptr), true);
  (void)watching;
  const double end = emscripten_get_now() + timeoutMs;
  for (;;) {
    if (SDL_PollEvent(&event)) return true;
    const double now = emscripten_get_now();
    if (timeoutMs >= 0 && now >= end) return false;
    SleepUntilWoken(timeoutMs < 0 ? -1.0 : std::ceil(end - now));
  }
}

// The browser converts every picture to the screen's colours itself.
int ScreenDepth(SDL_Window*) { return 0; }

// The page scales the canvas itself, to the browser's zoom and the device's pixels.
int DesktopScale() { return 1; }
