#pragma once
#include "platform/Image.h"

namespace content {

// A generated picture with what the backend needs to turn it into a sprite.
struct SpriteArt {
  engine::Image image;
  // The sprite's origin as a fraction of the picture: (0, 0) is its lower-left corner and
  // (1, 1) its upper-right, y counting upward as in the world (the picture's rows run the
  // other way).
  float pivot_x = 0.5f;
  float pivot_y = 0.5f;
  // Picture pixels per world unit at scale 1.
  float pixels_per_unit = 128.0f;
  // Inset in pixels of a nine-slice frame (corners kept, edges and centre stretched) for art
  // that is drawn at many sizes; 0 means the picture is only ever scaled whole.
  int slice = 0;
};

}  // namespace content
