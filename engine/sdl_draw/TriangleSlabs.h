#pragma once
#include <SDL.h>

#include <vector>

#include "engine/sdl_draw/OpaqueCells.h"

namespace engine {

// SDL's software renderer works out and blends every pixel of a textured triangle, even
// where the picture is wholly clear and the blend leaves the pixel as it was. Drawn once
// per slab of rows, clipped to where the picture's opaque cells fall in those rows, the same
// pixels come out, to the bit: a clip only narrows where SDL goes, and every pixel's colour
// is still worked out from the whole triangle.
class TriangleSlabs {
 public:
  // Whole-pixel rectangles that never overlap and hold every pixel SDL can change when it
  // fills `corners` from the picture `cells` describes; empty when the triangle is better
  // drawn whole.
  static std::vector<SDL_Rect> of(const SDL_Vertex (&corners)[3], const OpaqueCells& cells);
};

}  // namespace engine
