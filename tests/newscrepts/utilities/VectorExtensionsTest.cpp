/*
 * Checks vector helpers for replacing components, finding the nearest point on a segment, mapping
 * between plane and space, and treating a two-component vector as a range. Most tests run a table
 * of inputs and expected results, while the random ones seed the shared generator and draw many
 * times. Ranges may come with their bounds reversed, and each helper deals with that in its own
 * way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "newscrepts/Vector_Extensions.h"
#include "platform/Random.h"

using engine::IntVec2;
using engine::Random;
using engine::Vec2;
using engine::Vec3;
using V = Vector_Extensions;

TEST(VectorWith, ReplacesOnlyTheNamedComponents) {
  const Vec3 v{1, 2, 3};
  const struct {
    const char* name;
    Vec3 got, expected;
  } cases[] = {
      {"_WithX", V::_WithX(v, 9), {9, 2, 3}},      {"_WithY", V::_WithY(v, 9), {1, 9, 3}},
      {"_WithZ", V::_WithZ(v, 9), {1, 2, 9}},      {"_WithXY", V::_WithXY(v, 8, 9), {8, 9, 3}},
      {"_WithXZ", V::_WithXZ(v, 8, 9), {8, 2, 9}}, {"_WithYZ", V::_WithYZ(v, 8, 9), {1, 8, 9}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
  EXPECT_EQ(V::_WithX(Vec2{1, 2}, 9), (Vec2{9, 2}));
  EXPECT_EQ(V::_WithY(Vec2{1, 2}, 9), (Vec2{1, 9}));
}

TEST(VectorNearestPoint, InsideAndPastEitherEndOfTheSegment) {
  // The segment runs from the origin to vec. For vec (6, 8) and point (7, 1) the dot product 50
  // over the squared length 100 gives 0.5, so the nearest point is (3, 4) at distance 5. For (3,
  // 4) and (4, -3) the product is 0, and landing exactly on the origin counts as an end.
  const struct {
    const char* name;
    Vec2 vec, point, nearest;
    float distance;
    bool end;
  } cases[] = {
      {"above the middle", {10, 0}, {4, 3}, {4, 0}, 3, false},
      {"behind the origin", {10, 0}, {-2, 1}, {0, 0}, std::sqrt(5.0f), true},
      {"past the far end", {10, 0}, {12, 5}, {10, 0}, std::sqrt(29.0f), true},
      {"on the segment", {0, 4}, {0, 1}, {0, 1}, 0, false},
      {"slanted segment", {3, 4}, {4, -3}, {0, 0}, 5, true},
      {"slanted, inside", {6, 8}, {7, 1}, {3, 4}, 5, false},
      // A zero segment has the origin as its only point.
      {"zero segment", {0, 0}, {3, 4}, {0, 0}, 5, true},
  };
  for (const auto& c : cases) {
    // Both outputs start with wrong values, so a call that leaves one unwritten fails.
    float distance = -1;
    bool end = !c.end;
    const Vec2 got = V::GetNearestPointToVector(c.vec, c.point, distance, end);
    EXPECT_NEAR(got.x, c.nearest.x, 1e-4f) << c.name;
    EXPECT_NEAR(got.y, c.nearest.y, 1e-4f) << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    EXPECT_EQ(end, c.end) << c.name;

    // The shorter forms give the same answers.
    float short_distance = -1;
    EXPECT_EQ(V::GetNearestPointToVector(c.vec, c.point, short_distance), got) << c.name;
    EXPECT_EQ(short_distance, distance) << c.name;
    EXPECT_EQ(V::GetNearestPointToVector(c.vec, c.point), got) << c.name;
  }
}

TEST(VectorPlane, ConvertsBetweenTheHorizontalPlaneAndSpace) {
  EXPECT_EQ(V::ToXZ(Vec3{1, 2, 3}), (Vec2{1, 3}));
  // The second component becomes z, and the height y is 0 unless given.
  EXPECT_EQ(V::ToXZtoXYZ(Vec2{1, 2}), (Vec3{1, 0, 2}));
  EXPECT_EQ(V::ToXZtoXYZ(Vec2{1, 2}, 5.0f), (Vec3{1, 5, 2}));
}

TEST(VectorRange, RandomWithInStaysInTheRangeInEitherOrder) {
  Random::seed(5);
  // Equal bounds give that bound, although the larger bound is otherwise left out.
  EXPECT_EQ(V::RandomWithIn(IntVec2{5, 5}), 5);
  for (const IntVec2 range : {IntVec2{7, 3}, IntVec2{3, 7}}) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(V::RandomWithIn(range));
    // The larger bound 7 never comes up, whichever way round the range is given, and the smaller
    // bound 3 does.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  }
  EXPECT_EQ(V::RandomWithIn(Vec2{2.5f, 2.5f}), 2.5f);
  for (int i = 0; i < 400; ++i) {
    const float v = V::RandomWithIn(Vec2{2, -1});
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 2.0f);
  }
}

TEST(VectorRange, LerbClampsTheFraction) {
  // Fractions below 0 act as 0 and those above 1 as 1. Falling ranges work too: from 10 to 0 at
  // 0.25 gives 10 - 2.5 = 7.5.
  const struct {
    IntVec2 range;
    float t, expected;
  } cases[] = {
      {{0, 10}, 0.5f, 5},     {{0, 10}, -1, 0},    {{0, 10}, 2, 10},
      {{10, 0}, 0.25f, 7.5f}, {{-4, 4}, 0.75f, 2}, {{3, 3}, 0.5f, 3},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(V::Lerb(c.range, c.t), c.expected) << c.range.x << ".." << c.range.y;
  }
}

TEST(VectorRange, ClampHoldsEvenWhenTheBoundsAreReversed) {
  // The order of the two tests shows with reversed bounds: for (10, 0), 9 is below x and gives 10
  // even though it is also above y. Sorting the bounds first would return 9 instead.
  const struct {
    Vec2 range;
    float value, expected;
  } cases[] = {
      {{0, 10}, -3, 0},
      {{0, 10}, 4, 4},
      {{0, 10}, 12, 10},
      // Reversed: below x gives x, anything else gives y.
      {{10, 0}, -3, 10},
      {{10, 0}, 9, 10},
      {{10, 0}, 10, 0},
      {{10, 0}, 12, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(V::Clamp(c.range, c.value), c.expected)
        << "(" << c.range.x << ", " << c.range.y << ") " << c.value;
  }
}
