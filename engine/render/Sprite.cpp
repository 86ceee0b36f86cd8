/*
 * Turns a sprite's pixel region into world size, bounds about its pivot, and texture coordinates.
 */
#include "platform/Sprite.h"

namespace engine {

Vec2 Sprite::size() const {
  if (pixels_per_unit <= 0) return {};
  return {region.w / pixels_per_unit, region.h / pixels_per_unit};
}

Bounds Sprite::local_bounds() const {
  const Vec2 s = size();
  // The pivot sits at the origin: with pivot y 0 and height 2, the centre lies at y 1.
  return {{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y, 0}, {s.x * 0.5f, s.y * 0.5f, 0}};
}

void Sprite::texture_coordinates(float& u0, float& v0, float& u1, float& v1) const {
  if (texture_width <= 0 || texture_height <= 0) {
    u0 = v0 = 0;
    // With no known texture size the whole texture is used.
    u1 = v1 = 1;
    return;
  }
  const float tw = static_cast<float>(texture_width);
  const float th = static_cast<float>(texture_height);
  u0 = region.x / tw;
  v0 = region.y / th;
  u1 = (region.x + region.w) / tw;
  v1 = (region.y + region.h) / th;
}

}  // namespace engine
