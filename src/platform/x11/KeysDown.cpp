#include "platform/KeysDown.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

KeySym XNameOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return XK_space;
    case SDLK_RETURN: return XK_Return;
    case SDLK_KP_ENTER: return XK_KP_Enter;
    case SDLK_ESCAPE: return XK_Escape;
    default: return NoSymbol;
  }
}

}  // namespace

std::vector<bool> KeysDownNow(SDL_Window* window, const std::vector<SDL_Keycode>& keys) {
  std::vector<bool> down(keys.size());
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  for (size_t i = 0; i < keys.size(); ++i) down[i] = state[SDL_GetScancodeFromKey(keys[i])] != 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return down;
  ::Display* display = info.info.x11.display;
  char map[32] = {};
  XQueryKeymap(display, map);
  for (size_t i = 0; i < keys.size(); ++i) {
    const KeySym name = XNameOf(keys[i]);
    const KeyCode code = name == NoSymbol ? 0 : XKeysymToKeycode(display, name);
    if (code != 0 && (map[code / 8] & (1 << (code % 8))) != 0) down[i] = true;
  }
  return down;
}
