#include "platform/KeysDown.h"

#include <windows.h>

namespace {

int VirtualKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_KP_ENTER: return VK_RETURN;  // Windows gives both Enter keys one virtual key
    case SDLK_ESCAPE: return VK_ESCAPE;
    default: return 0;
  }
}

}  // namespace

std::vector<bool> KeysDownNow(SDL_Window*, const std::vector<SDL_Keycode>& keys) {
  std::vector<bool> down(keys.size());
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  for (size_t i = 0; i < keys.size(); ++i) {
    down[i] = state[SDL_GetScancodeFromKey(keys[i])] != 0;
    // The top bit: down at this moment, whichever window has the keyboard.
    const int vk = VirtualKeyOf(keys[i]);
    if (vk != 0 && (GetAsyncKeyState(vk) & 0x8000) != 0) down[i] = true;
  }
  return down;
}
