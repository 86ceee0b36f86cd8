/*
 * Builds shapes as functions from a point to a signed distance, each with a box that bounds where
 * painting has to look. Basic shapes compute the distance directly, while star and polyline are
 * assembled from polygon and capsule. Combining or transforming wraps copies of the operands'
 * functions in a new one, so a result doesn't depend on its sources staying alive, but each layer
 * adds a call per sample.
 */
#include "engine/paint/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Clamping t keeps the nearest point between a and b, which gives capsules their round ends. If a
// and b coincide, t is 0 and this is the distance to a point.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const Vec2 ap = p - a;
  const float len2 = dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).length();
}

// Needs at least one point, as the box starts from the first.
Shape::Box points_box(const std::vector<Vec2>& points) {
  Shape::Box box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const Vec2 p : points) {
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return box;
}

Shape::Box intersect(const Shape::Box& a, const Shape::Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

constexpr float kEdge = 1.0f;  // boxes keep a pixel of room for the anti-aliased edge

}  // namespace

Shape::Shape(Distance distance, Box box) : distance_(std::move(distance)), box_(box) {}

Shape Shape::rounded_rect(Vec2 centre, Vec2 half, float radius) {
  return rounded_rect(centre, half, radius, radius);
}

Shape Shape::rounded_rect(Vec2 centre, Vec2 half, float top_radius, float bottom_radius) {
  // A corner can't be rounder than the shorter half-side: a half-size of 20 by 10 limits the
  // radius to 10.
  const float limit = std::min(half.x, half.y);
  top_radius = std::clamp(top_radius, 0.0f, limit);
  bottom_radius = std::clamp(bottom_radius, 0.0f, limit);
  return Shape(
      [=](Vec2 p) {
        const Vec2 d = p - centre;
        const float r = d.y > 0 ? bottom_radius : top_radius;
        // Measured from the rectangle shrunk by r, whose rounded growth is the shape. With
        // half-size 20 by 10 and r = 4, the offset (19, 9) gives q = (3, 3), a length of 4.24 and
        // a distance of 0.24, just outside the corner.
        const float qx = std::abs(d.x) - half.x + r;
        const float qy = std::abs(d.y) - half.y + r;
        const float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).length();
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
      },
      Box{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}.grown(kEdge));
}

Shape Shape::circle(Vec2 centre, float radius) {
  return Shape(
      [=](Vec2 p) { return (p - centre).length() - radius; },
      Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}.grown(kEdge));
}

Shape Shape::ellipse(Vec2 centre, float radius_x, float radius_y) {
  const float smaller = std::min(radius_x, radius_y);
  return Shape(
      [=](Vec2 p) {
        const Vec2 d = p - centre;
        // Scaling by the smaller radius keeps the result from exceeding the true distance: with
        // radii 20 and 10, a point 30 to the right gives 5 where 10 is exact. Both radii must be
        // above 0.
        return (Vec2(d.x / radius_x, d.y / radius_y).length() - 1.0f) * smaller;
      },
      Box{centre.x - radius_x, centre.y - radius_y, centre.x + radius_x, centre.y + radius_y}.grown(
          kEdge));
}

Shape Shape::capsule(Vec2 a, Vec2 b, float radius) {
  return Shape([=](Vec2 p) { return segment_distance(p, a, b) - radius; },
               points_box({a, b}).grown(radius + kEdge));
}

Shape Shape::polygon(std::vector<Vec2> points) {
  // Taken before the lambda's capture moves the points away.
  const Box box = points_box(points).grown(kEdge);
  return Shape(
      [pts = std::move(points)](Vec2 p) {
        float nearest = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const Vec2 a = pts[i];
          const Vec2 b = pts[j];
          nearest = std::min(nearest, segment_distance(p, a, b));
          // Even-odd crossing count of a ray towards +x.
          if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
          }
        }
        return inside ? -nearest : nearest;
      },
      box);
}

Shape Shape::star(Vec2 centre, int points, float outer, float inner, float turn_deg) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between tip and valley every 180 / points degrees, 36 for five tips. The
    // sine is negated because y points down.
    const float a = (turn_deg + i * 180.0f / points) * std::numbers::pi_v<float> / 180.0f;
    corners.push_back(centre + Vec2(std::cos(a), -std::sin(a)) * (i % 2 == 0 ? outer : inner));
  }
  return polygon(std::move(corners));
}

Shape Shape::polyline(const std::vector<Vec2>& points, float half_width) {
  // Needs at least one point; a single one becomes a capsule of no length, a dot.
  Shape line = capsule(points[0], points[std::min<std::size_t>(1, points.size() - 1)], half_width);
  for (std::size_t i = 2; i < points.size(); ++i) {
    line = line.united(capsule(points[i - 1], points[i], half_width));
  }
  return line;
}

Shape Shape::arc(Vec2 centre, float radius, float from_deg, float to_deg, float half_width) {
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  const float from = from_deg * kTurn / 360.0f;
  // Brought into the range from 0 up to a full turn, so an arc from 350 to 10 degrees sweeps 20
  // rather than -340.
  float sweep = std::fmod((to_deg - from_deg) * kTurn / 360.0f, kTurn);
  if (sweep < 0) sweep += kTurn;
  auto at = [&](float a) { return centre + Vec2(std::cos(a), -std::sin(a)) * radius; };
  const Vec2 start = at(from);
  const Vec2 end = at(from + sweep);
  return Shape(
      [=](Vec2 p) {
        const Vec2 d = p - centre;
        // The angle is counted from the arc's start, so one comparison with the sweep tells
        // whether the point faces the stroke. Elsewhere the nearer end decides, which makes the
        // round caps.
        float a = std::atan2(-d.y, d.x) - from;
        a = std::fmod(a, kTurn);
        if (a < 0) a += kTurn;
        const float edge = a <= sweep ? std::abs(d.length() - radius)
                                      : std::min((p - start).length(), (p - end).length());
        return edge - half_width;
      },
      Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}.grown(
          half_width + kEdge));
}

Shape Shape::united(const Shape& other) const {
  return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); },
               Box{std::min(box_.x0, other.box_.x0), std::min(box_.y0, other.box_.y0),
                   std::max(box_.x1, other.box_.x1), std::max(box_.y1, other.box_.y1)});
}

Shape Shape::minus(const Shape& other) const {
  // Negating the other distance turns that shape inside out. Cutting away can't enlarge this one,
  // so its box still holds.
  return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); },
               box_);
}

Shape Shape::intersected(const Shape& other) const {
  return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); },
               intersect(box_, other.box_));
}

Shape Shape::grown(float r) const {
  // Shrinking leaves the box as it was: larger than needed, but still enclosing the shape.
  return Shape([a = distance_, r](Vec2 p) { return a(p) - r; }, box_.grown(std::max(r, 0.0f)));
}

Shape Shape::outline(float half_width) const {
  // With half_width 2, a point 1 inside the old edge gets -1 and is in the band, while one 5
  // inside gets 3 and is out.
  return Shape([a = distance_, half_width](Vec2 p) { return std::abs(a(p)) - half_width; },
               box_.grown(half_width));
}

Shape Shape::moved(Vec2 by) const {
  // The point is moved back by the same offset and read in the original shape.
  return Shape([a = distance_, by](Vec2 p) { return a(p - by); },
               Box{box_.x0 + by.x, box_.y0 + by.y, box_.x1 + by.x, box_.y1 + by.y});
}

Shape Shape::rotated(Vec2 pivot, float degrees) const {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  // With y down, this turn is clockwise on screen; the distance reads the point turned back.
  auto turn = [=](Vec2 p, float sn) {
    const Vec2 d = p - pivot;
    return pivot + Vec2(d.x * c - d.y * sn, d.x * sn + d.y * c);
  };
  // The box corners turn forward with s, while the distance turns the point back with -s. A turn
  // of 90 degrees takes the offset (1, 0) to (0, 1), which is below the pivot.
  std::vector<Vec2> corners{turn({box_.x0, box_.y0}, s), turn({box_.x1, box_.y0}, s),
                            turn({box_.x0, box_.y1}, s), turn({box_.x1, box_.y1}, s)};
  return Shape([a = distance_, turn, s](Vec2 p) { return a(turn(p, -s)); }, points_box(corners));
}

}  // namespace engine
