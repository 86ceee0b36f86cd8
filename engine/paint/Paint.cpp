/*
 * Answers what colour a paint has at a point. at() reduces the point to a position along the
 * gradient, and along() blends the two stops around it; a solid paint is a single stop. The stops
 * must not be empty and must be in rising order, because along() takes the first one that t does
 * not exceed.
 */
#include "engine/paint/Paint.h"

#include <algorithm>
#include <utility>

namespace engine {

Paint::Paint(Kind kind, Vec2 a, Vec2 b, float radius, std::vector<Stop> stops)
    : kind_(kind), a_(a), b_(b), radius_(radius), stops_(std::move(stops)) {}

Paint Paint::solid(Color color) { return Paint(Kind::Solid, {}, {}, 0, {{0, color}}); }

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  return Paint(Kind::Linear, from, to, 0, std::move(stops));
}

Paint Paint::linear(Vec2 from, Vec2 to, Color start, Color end) {
  return linear(from, to, {{0, start}, {1, end}});
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<Stop> stops) {
  return Paint(Kind::Radial, centre, {}, radius, std::move(stops));
}

Paint Paint::radial(Vec2 centre, float radius, Color inner, Color outer) {
  return radial(centre, radius, {{0, inner}, {1, outer}});
}

Color Paint::at(Vec2 p) const {
  switch (kind_) {
    case Kind::Solid:
      return stops_.front().color;
    case Kind::Linear: {
      const Vec2 axis = b_ - a_;
      const float len2 = axis.x * axis.x + axis.y * axis.y;
      const Vec2 d = p - a_;
      // The point is projected onto the axis: from (0, 0) to (10, 0), the point (5, 7) gives 0.5.
      // Coinciding ends give 0 rather than a division by zero.
      return along(len2 > 0 ? (d.x * axis.x + d.y * axis.y) / len2 : 0.0f);
    }
    case Kind::Radial:
      return along(radius_ > 0 ? (p - a_).length() / radius_ : 0.0f);
  }
  return stops_.front().color;
}

Color Paint::along(float t) const {
  if (t <= stops_.front().at) return stops_.front().color;
  // With stops at 0, 0.5 and 1, t = 0.75 lies halfway between the last two.
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    const Stop& lo = stops_[i - 1];
    const Stop& hi = stops_[i];
    if (t <= hi.at) {
      const float span = hi.at - lo.at;
      const float u = span > 0 ? (t - lo.at) / span : 1.0f;
      return {
          lo.color.r + (hi.color.r - lo.color.r) * u, lo.color.g + (hi.color.g - lo.color.g) * u,
          lo.color.b + (hi.color.b - lo.color.b) * u, lo.color.a + (hi.color.a - lo.color.a) * u};
    }
  }
  return stops_.back().color;
}

}  // namespace engine
