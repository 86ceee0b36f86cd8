#pragma once
#include <string>

#include "platform/Bounds.h"
#include "platform/Vec2.h"

namespace engine {

// A rectangle of a texture in pixels: x and y of its top-left corner, rows counted from the
// top as in Image.
struct SpriteRegion {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const SpriteRegion&) const = default;
};

// A piece of a texture as the world draws it: which pixels, where its origin lies, and how
// many of its pixels make one world unit at scale 1. Sprites are values; the texture itself
// lives in the TextureCatalogue under `texture`.
struct Sprite {
  std::string texture;  // a catalogue name; empty draws the region's rectangle in plain colour
  SpriteRegion region;
  int texture_width = 0, texture_height = 0;  // size of the whole texture, for coordinates
  // The origin as a fraction of the region: (0, 0) its lower-left corner, (1, 1) its
  // upper-right, y counting upward as in the world.
  Vec2 pivot{0.5f, 0.5f};
  float pixels_per_unit = 100.0f;
  // Inset in pixels of a nine-slice frame, for widgets that stretch the sprite; 0: none.
  int slice = 0;

  // Width and height in world units at scale 1.
  Vec2 size() const;
  // The rectangle the sprite covers around its origin, in its own units (scale 1).
  Bounds local_bounds() const;
  // The region in normalised texture coordinates: u0, v0 (top-left), u1, v1 (bottom-right).
  void texture_coordinates(float& u0, float& v0, float& u1, float& v1) const;
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
