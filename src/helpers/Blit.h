// Rectangle copies and two-pass masked blits between SDL surfaces, on raw pixel values.
#pragma once

#include <SDL.h>

#include <cstdint>

// Every function clips its rectangles to both surfaces, draws nothing for a null surface or for a
// zero or negative size, and converts a source whose pixel format differs from the destination's.

// Copies a width x height rectangle from (srcX, srcY) to (destX, destY).
void BltCopy(SDL_Surface* srcDC, int32_t srcX, int32_t srcY, int32_t width, int32_t height, SDL_Surface* destDC,
             int32_t destX, int32_t destY);

// Copies the source rectangle onto the destination rectangle, stretched by nearest neighbour.
void StretchCopy(SDL_Surface* srcDC, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                 SDL_Surface* destDC, int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight);

// ORs the orDC rectangle into the destination, then ANDs the andDC rectangle into it, so that
// every destination pixel ends as (dest OR or) AND and.
void BltMasked(SDL_Surface* andDC, SDL_Surface* orDC, int32_t srcX, int32_t srcY, int32_t width, int32_t height,
               SDL_Surface* destDC, int32_t destX, int32_t destY);

// The same two passes as BltMasked, each stretched by nearest neighbour.
void StretchMasked(SDL_Surface* andDC, SDL_Surface* orDC, int32_t srcX, int32_t srcY, int32_t srcWidth,
                   int32_t srcHeight, SDL_Surface* destDC, int32_t destX, int32_t destY, int32_t destWidth,
                   int32_t destHeight);
