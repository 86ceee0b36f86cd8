#pragma once
#include <functional>
#include <vector>

#include "platform/Vec2.h"

namespace engine {

// A region of the picture plane, described by its signed distance in pixels: negative inside,
// positive outside, zero on the edge. Coordinates are pixels with y pointing down, as in the
// picture. Distances of combined shapes are exact outside and close enough inside for edge
// coverage, which is all the canvas asks of them. What the canvas does rely on: a distance
// never changes faster than the point moves, so it may skip whole tiles from one sample.
// Every shape here keeps to that (the ellipse by erring short); a new one must too.
class Shape {
 public:
  // The box outside which the shape is certainly farther than half a pixel away.
  struct Box {
    float x0, y0, x1, y1;
    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  };
  using Distance = std::function<float(Vec2)>;

  Shape(Distance distance, Box box);

  float distance(Vec2 p) const { return distance_(p); }
  const Box& box() const { return box_; }

  // A rectangle of half-size `half` with all corners rounded by `radius`.
  static Shape rounded_rect(Vec2 centre, Vec2 half, float radius);
  // The same with its own radius at the top corners and at the bottom corners.
  static Shape rounded_rect(Vec2 centre, Vec2 half, float top_radius, float bottom_radius);
  static Shape circle(Vec2 centre, float radius);
  // An ellipse; its distance is approximate, which only softens the edge of a flat ellipse.
  static Shape ellipse(Vec2 centre, float radius_x, float radius_y);
  // A segment from a to b swept by a disc: a line with round caps.
  static Shape capsule(Vec2 a, Vec2 b, float radius);
  // A closed polygon through the points, in either winding.
  static Shape polygon(std::vector<Vec2> points);
  // A star of `points` tips at radius `outer`, its valleys at `inner`; the first tip points
  // `turn_deg` degrees counter-clockwise from the right.
  static Shape star(Vec2 centre, int points, float outer, float inner, float turn_deg);
  // A stroke along the points with round joins and caps.
  static Shape polyline(const std::vector<Vec2>& points, float half_width);
  // A stroke along a circular arc with round caps. Angles in degrees, counter-clockwise as
  // seen on screen, 0 pointing right; the arc runs from `from_deg` through `to_deg`.
  static Shape arc(Vec2 centre, float radius, float from_deg, float to_deg, float half_width);

  Shape united(const Shape& other) const;
  Shape minus(const Shape& other) const;
  Shape intersected(const Shape& other) const;
  // Grown outward by r pixels (inward for negative r); corners become rounder.
  Shape grown(float r) const;
  // Only the band of half-width w around the edge.
  Shape outline(float half_width) const;
  Shape moved(Vec2 by) const;
  // Turned clockwise on screen by `degrees` around `pivot`.
  Shape rotated(Vec2 pivot, float degrees) const;

 private:
  Distance distance_;
  Box box_;
};

}  // namespace engine
