#include "newscrepts/Vector_Extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

using engine::IntVec2;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
// Below this length a direction is noise, so the segment is taken as a point.
constexpr float kShortestSegment = 1e-5f;

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The unsigned angle between two vectors in degrees; 0 when either is (nearly) zero.
float angle_degrees(Vec2 a, Vec2 b) {
  const float d = std::sqrt(dot(a, a) * dot(b, b));
  if (d < 1e-15f) return 0;
  const float c = std::clamp(dot(a, b) / d, -1.0f, 1.0f);
  return std::acos(c) * kDegreesPerRadian;
}

}  // namespace

Vec3 Vector_Extensions::_WithX(Vec3 vec1, float xx) { return {xx, vec1.y, vec1.z}; }
Vec3 Vector_Extensions::_WithY(Vec3 vec1, float y1) { return {vec1.x, y1, vec1.z}; }
Vec3 Vector_Extensions::_WithZ(Vec3 vec1, float z1) { return {vec1.x, vec1.y, z1}; }
Vec2 Vector_Extensions::_WithX(Vec2 vec1, float x1) { return {x1, vec1.y}; }
Vec2 Vector_Extensions::_WithY(Vec2 vec1, float y1) { return {vec1.x, y1}; }
Vec3 Vector_Extensions::_WithXY(Vec3 vec1, float x1, float y1) { return {x1, y1, vec1.z}; }
Vec3 Vector_Extensions::_WithXZ(Vec3 vec1, float x1, float z1) { return {x1, vec1.y, z1}; }
Vec3 Vector_Extensions::_WithYZ(Vec3 vec1, float y1, float z1) { return {vec1.x, y1, z1}; }

Vec2 Vector_Extensions::GetNearestPointToVector(Vec2 vec1, Vec2 point1, float& distance1,
                                                bool& endNearest1) {
  const float along = vec1.length();
  const float a = angle_degrees(vec1, point1);
  // Left to the angles alone, a zero segment would put every point at distance 0; its one
  // point is the origin, so the origin is the answer.
  if (along <= kShortestSegment || a >= 90) {
    distance1 = point1.length();
    endNearest1 = true;
    return {};
  }
  if (angle_degrees(vec1 * -1.0f, point1 - vec1) >= 90) {
    distance1 = (point1 - vec1).length();
    endNearest1 = true;
    return vec1;
  }
  endNearest1 = false;
  const float theta = a * kRadiansPerDegree;
  const float reach = point1.length();
  distance1 = reach * std::sin(theta);
  return vec1 / along * (reach * std::cos(theta));
}

Vec2 Vector_Extensions::GetNearestPointToVector(Vec2 vec1, Vec2 point1, float& distance1) {
  bool end_nearest = false;
  return GetNearestPointToVector(vec1, point1, distance1, end_nearest);
}

Vec2 Vector_Extensions::GetNearestPointToVector(Vec2 vec1, Vec2 point1) {
  float distance = 0;
  return GetNearestPointToVector(vec1, point1, distance);
}

Vec2 Vector_Extensions::ToXZ(Vec3 vec1) { return {vec1.x, vec1.z}; }

Vec3 Vector_Extensions::ToXZtoXYZ(Vec2 vec1, std::optional<float> y) {
  return {vec1.x, y.value_or(0.0f), vec1.y};
}

float Vector_Extensions::RandomWithIn(Vec2 vec1) {
  return engine::Random::range(std::min(vec1.x, vec1.y), std::max(vec1.x, vec1.y));
}

int Vector_Extensions::RandomWithIn(IntVec2 vec1) {
  return engine::Random::range(std::min(vec1.x, vec1.y), std::max(vec1.x, vec1.y));
}

float Vector_Extensions::Lerb(IntVec2 vec1, float value1) {
  const float t = std::clamp(value1, 0.0f, 1.0f);
  const auto from = static_cast<float>(vec1.x);
  return from + (static_cast<float>(vec1.y) - from) * t;
}

float Vector_Extensions::Clamp(Vec2 vec1, float val1) {
  // Not std::clamp: it has no defined result when the bounds are out of order.
  if (val1 < vec1.x) return vec1.x;
  if (val1 > vec1.y) return vec1.y;
  return val1;
}
