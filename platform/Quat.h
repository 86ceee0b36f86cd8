#pragma once
#include <cmath>
#include <numbers>

#include "platform/Vec3.h"

namespace engine {

// A rotation as a unit quaternion.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quat&) const = default;

  static constexpr Quat identity() { return {}; }

  // Rotation by `degrees` about `axis` (any length but zero).
  static Quat angle_axis(float degrees, Vec3 axis) {
    const float len = axis.length();
    if (len == 0) return identity();
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    const float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
  }
  // Rotation about the screen's z axis, as everything on the board turns.
  static Quat about_z(float degrees) { return angle_axis(degrees, {0, 0, 1}); }

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
  }
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }

  Quat normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0) return identity();
    return {x / n, y / n, z / n, w / n};
  }
  // Normalised linear interpolation along the shorter arc.
  static Quat nlerp(Quat a, Quat b, float t) {
    const float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float s = d < 0 ? -1.0f : 1.0f;
    return Quat{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                a.w + (s * b.w - a.w) * t}
        .normalized();
  }
  // The angle about z in degrees, in (-180, 180]; meaningful for rotations about z only.
  float z_degrees() const {
    return std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) * 180.0f /
           std::numbers::pi_v<float>;
  }
};

}  // namespace engine
