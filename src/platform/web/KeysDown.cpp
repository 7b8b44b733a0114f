// The page tells of no key held before the game's window existed: SDL's own state is all there is.
#include "platform/KeysDown.h"

std::vector<bool> KeysDownNow(SDL_Window*, const std::vector<SDL_Keycode>& keys) {
  std::vector<bool> down(keys.size());
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  for (size_t i = 0; i < keys.size(); ++i) down[i] = state[SDL_GetScancodeFromKey(keys[i])] != 0;
  return down;
}
