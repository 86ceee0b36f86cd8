#pragma once
#include <algorithm>

#include "platform/Vec3.h"

namespace engine {

// An axis-aligned box in world units: a centre and the half-size on each axis.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  constexpr Vec3 size() const { return extents * 2.0f; }
  // True when the point lies inside or on the edge in x and y (z is ignored, as on the board).
  constexpr bool contains_xy(Vec3 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
           p.y >= center.y - extents.y && p.y <= center.y + extents.y;
  }
  constexpr bool operator==(const Bounds&) const = default;

  static constexpr Bounds from_min_max(Vec3 lo, Vec3 hi) {
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
};

}  // namespace engine
