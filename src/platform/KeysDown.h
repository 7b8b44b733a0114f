// Which keys are down at this moment, asked of the display server itself.
#pragma once

#include <SDL.h>

#include <vector>

// One flag per key of `keys` (Space, Return, keypad Enter, Escape): down now. SDL learns of a
// key that was pressed before its window existed only when the key repeats, and then takes the
// first repeat for a new press; on X the server is asked instead. Elsewhere SDL's own state is
// all there is.
std::vector<bool> KeysDownNow(SDL_Window* window, const std::vector<SDL_Keycode>& keys);
