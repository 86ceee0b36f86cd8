#pragma once
#include <algorithm>
#include <array>

#include "platform/Bounds.h"
#include "platform/Transform.h"
#include "platform/Vec2.h"

namespace engine {

// The plane of an entity as the world sees it: where its local origin and unit axes land.
// Every transform chain of translations, rotations about z and scales is affine in x and y,
// so three points describe it exactly, even under a rotated parent with a non-uniform scale.
struct PlaneFrame {
  Vec2 origin;
  Vec2 axis_x;
  Vec2 axis_y;

  static PlaneFrame of(const Transform& t) {
    const Vec2 o{t.transform_point({0, 0, 0})};
    return {o, Vec2{t.transform_point({1, 0, 0})} - o, Vec2{t.transform_point({0, 1, 0})} - o};
  }

  Vec2 map(Vec2 local) const { return origin + axis_x * local.x + axis_y * local.y; }

  // The local point at a world point; false when the plane is flattened (a zero scale).
  bool unmap(Vec2 world, Vec2& local) const {
    const float det = axis_x.x * axis_y.y - axis_x.y * axis_y.x;
    if (det == 0) return false;
    const Vec2 d = world - origin;
    local = {(d.x * axis_y.y - d.y * axis_y.x) / det, (axis_x.x * d.y - axis_x.y * d.x) / det};
    return true;
  }
};

// The axis-aligned box around four world corners, at depth z.
inline Bounds box_around(const std::array<Vec2, 4>& corners, float z) {
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Bounds::from_min_max({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

}  // namespace engine
