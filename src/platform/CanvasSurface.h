// The canvas's SDL surface, for the parts of this layer that show it in a window.
#pragma once

#include <SDL.h>

#include "platform/Canvas.h"

SDL_Surface* SurfaceOf(const Canvas& canvas);
