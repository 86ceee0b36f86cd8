#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace engine {

// An axis-aligned map between two spaces: scale each axis, then offset. Widgets never
// rotate, so this is all a chain of parents can do to a point.
struct UiMap {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};

  Vec2 apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  ScreenRect apply(const ScreenRect& r) const {
    const Vec2 a = apply(Vec2{r.x, r.y});
    const Vec2 b = apply(Vec2{r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // `inner` first, then this map.
  UiMap compose(const UiMap& inner) const {
    return {apply(inner.offset), {scale.x * inner.scale.x, scale.y * inner.scale.y}};
  }
  // Scales by `s` about `point`, which stays where it is.
  static UiMap about(Vec2 point, Vec2 s) {
    return {{point.x - s.x * point.x, point.y - s.y * point.y}, s};
  }
  static UiMap shift(Vec2 d) { return {d, {1, 1}}; }
};

inline bool overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The part of `r` inside `clip` (all of it without a clip); empty when they do not meet.
inline ScreenRect intersect(const std::optional<ScreenRect>& clip, const ScreenRect& r) {
  if (!clip) return r;
  const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
  const float x1 = std::min(clip->x + clip->w, r.x + r.w);
  const float y1 = std::min(clip->y + clip->h, r.y + r.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
