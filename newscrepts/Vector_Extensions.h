#pragma once
#include <optional>

#include "platform/IntVec2.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

// Helpers on 2- and 3-vectors, and on ranges written as a vector (min, max) in either order.
class Vector_Extensions {
 public:
  // Copies of a vector with one or two components replaced.
  static engine::Vec3 _WithX(engine::Vec3 vec1, float xx);
  static engine::Vec3 _WithY(engine::Vec3 vec1, float y1);
  static engine::Vec3 _WithZ(engine::Vec3 vec1, float z1);
  static engine::Vec2 _WithX(engine::Vec2 vec1, float x1);
  static engine::Vec2 _WithY(engine::Vec2 vec1, float y1);
  static engine::Vec3 _WithXY(engine::Vec3 vec1, float x1, float y1);
  static engine::Vec3 _WithXZ(engine::Vec3 vec1, float x1, float z1);
  static engine::Vec3 _WithYZ(engine::Vec3 vec1, float y1, float z1);

  // The point of the segment from the origin to `vec1` nearest to `point1`; `distance1` gets
  // its distance from `point1` and `endNearest1` whether it is an end of the segment. A segment
  // of length 1e-5 or less counts as the single point at the origin.
  static engine::Vec2 GetNearestPointToVector(engine::Vec2 vec1, engine::Vec2 point1,
                                              float& distance1, bool& endNearest1);
  static engine::Vec2 GetNearestPointToVector(engine::Vec2 vec1, engine::Vec2 point1,
                                              float& distance1);
  static engine::Vec2 GetNearestPointToVector(engine::Vec2 vec1, engine::Vec2 point1);

  // (x, z): a point of the horizontal plane.
  static engine::Vec2 ToXZ(engine::Vec3 vec1);
  // Back into 3-space: (x, `y` or 0, y of `vec1`).
  static engine::Vec3 ToXZtoXYZ(engine::Vec2 vec1, std::optional<float> y = std::nullopt);

  // A random float between the two components, both included.
  static float RandomWithIn(engine::Vec2 vec1);
  // A random integer from the smaller component up to, not including, the larger one; equal
  // components give that value.
  static int RandomWithIn(engine::IntVec2 vec1);

  // x + (y - x) * t with t = `value1` clamped to [0, 1].
  static float Lerb(engine::IntVec2 vec1, float value1);
  // `val1` kept between x and y; x wins when the two are out of order and `val1` is below x,
  // y otherwise.
  static float Clamp(engine::Vec2 vec1, float val1);
};
