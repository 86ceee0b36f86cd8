#pragma once
#include <SDL.h>

#include "engine/sdl_draw/ClearTexels.h"

namespace engine {

// Blends a textured triangle straight into a surface, with the very pixels SDL's software
// renderer gives it: the same corners cut to whole pixels, the same fill rule, the same
// texel for every pixel and the same blend, to the bit. SDL works each pixel out afresh,
// two divisions and a full blend even where the texel is clear; here every row's run
// inside the triangle is found once and its texels are stepped to, and a clear texel or an
// opaque one costs almost nothing.
class DirectTriangle {
 public:
  // Draws `corners` from `texture` into `target`, within `clip` when there is one; false,
  // having drawn nothing, for what only SDL should draw: another kind of texture or blend,
  // corners of different colours, or numbers outside what is handled here. With `clear`,
  // the texture's clear texels, a pixel whose texel is clear is passed over unread.
  static bool draw(SDL_Surface* target, const SDL_Rect* clip, SDL_Texture* texture,
                   const SDL_Vertex (&corners)[3], const ClearTexels* clear = nullptr);
};

}  // namespace engine
