/*
 * Value arithmetic for 2D points, with conversions to and from Vec3: the explicit constructor
 * drops z, and xy0() puts it back as 0.
 */
#pragma once
#include <cmath>

#include "platform/Vec3.h"

namespace engine {

// A point on the screen or in the plane of the board.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr explicit Vec2(Vec3 v) : x(v.x), y(v.y) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  // Compares the floats exactly, so values that were rounded differently are unequal, and a NaN
  // equals nothing.
  constexpr bool operator==(const Vec2&) const = default;

  constexpr Vec3 xy0() const { return {x, y, 0}; }
  float length() const { return std::sqrt(x * x + y * y); }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

}  // namespace engine
