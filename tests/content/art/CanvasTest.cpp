/*
 * Pins down the painting layer from its geometry upwards: signed distances of shapes, then the
 * pixel coverage a canvas derives from them, then blending, soft edges, erasing and gradients.
 * Expected values are worked out by hand from areas, distances and alpha arithmetic, not copied
 * from earlier pictures. Each canvas test paints on a small canvas of its own and reads the
 * converted 8-bit image, so conversion and rounding are tested too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/paint/Canvas.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

// Painted area in pixels, each pixel counting by its alpha: two half-covered pixels add up to
// about one.
float coverage_sum(const engine::Image& img) {
  float sum = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) sum += img.alpha(x, y) / 255.0f;
  }
  return sum;
}

TEST(Shape, SignedDistancesOfTheBasicShapes) {
  // Distances are negative inside, zero on the outline and positive outside. Rectangles take a
  // centre and half extents, so the square reaches from -10 to 10 and {14, 0} lies 4 outside. With
  // radius 4 the corner circle is centred on {6, 6}, which puts {10, 10} at 4 * sqrt(2) - 4, about
  // 1.66. Y grows downwards, so an arc running from 0 to 90 degrees passes through {0, -10}.
  struct Case {
    const char* what;
    Shape shape;
    Vec2 point;
    float distance;
  };
  const Shape square = Shape::rounded_rect({0, 0}, {10, 10}, 0);
  // An L: the notch at the upper right is outside even though it lies inside the bounds.
  const Shape ell = Shape::polygon({{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 30}, {0, 30}});
  const Case cases[] = {
      {"circle centre", Shape::circle({5, 5}, 3), {5, 5}, -3},
      {"circle outside", Shape::circle({5, 5}, 3), {5, 10}, 2},
      {"square side", square, {14, 0}, 4},
      {"square corner", square, {13, 14}, 5},
      {"square inside", square, {0, 7}, -3},
      {"rounded corner",
       Shape::rounded_rect({0, 0}, {10, 10}, 4),
       {10, 10},
       4 * std::numbers::sqrt2_v<float> - 4},
      {"top and bottom radii", Shape::rounded_rect({0, 0}, {10, 10}, 0, 4), {10, -10}, 0},
      {"capsule side", Shape::capsule({0, 0}, {10, 0}, 2), {5, 5}, 3},
      {"capsule cap", Shape::capsule({0, 0}, {10, 0}, 2), {13, 0}, 1},
      {"polygon inside", ell, {5, 25}, -5},
      {"polygon notch", ell, {15, 10}, 5},
      {"arc on its line", Shape::arc({0, 0}, 10, 0, 90, 1), {0, -10}, -1},
      {"arc in its gap",
       Shape::arc({0, 0}, 10, 0, 90, 1),
       {0, 10},
       10 * std::numbers::sqrt2_v<float> - 1},
      {"minus", square.minus(Shape::circle({0, 0}, 4)), {0, 0}, 4},
      {"grown", square.grown(2), {14, 0}, 2},
      {"outline", square.outline(1), {0, 0}, 9},
      {"rotated a quarter turn",
       Shape::rounded_rect({0, 0}, {10, 2}, 0).rotated({0, 0}, 90),
       {0, 9},
       -1},
      {"moved", Shape::circle({0, 0}, 3).moved({10, 0}), {10, 0}, -3},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.shape.distance(c.point), c.distance, 1e-3f) << c.what;
}

TEST(Canvas, EdgeCoverageAddsUpToTheShapesArea) {
  // A disc not aligned to the pixel grid: hard edges would be off by about the perimeter.
  constexpr float kRadius = 10.3f;
  // The area is about 333 and the perimeter about 65, so a tolerance of 2 leaves no room for hard
  // edges.
  Canvas canvas(32, 32);
  canvas.fill(Shape::circle({16.2f, 15.7f}, kRadius), Paint::solid(Color::white()));
  const engine::Image img = canvas.to_image();
  EXPECT_NEAR(coverage_sum(img), std::numbers::pi_v<float> * kRadius * kRadius, 2.0f);
  // An edge through the middle of a pixel covers half of it.
  Canvas half(4, 1);
  // The right edge lies at x = 2.5, halfway through pixel 2, and 127.5 rounds up to 128.
  half.fill(Shape::rounded_rect({0, 0.5f}, {2.5f, 2}, 0), Paint::solid(Color::white()));
  EXPECT_EQ(half.to_image().alpha(2, 0), 128);
}

TEST(Canvas, LayersBlendOverAndComeOutAsStraightAlpha) {
  Canvas canvas(1, 1);
  // Far larger than the single pixel, so coverage is full and only the paint's alpha counts.
  const Shape all = Shape::circle({0.5f, 0.5f}, 5);
  canvas.fill(all, Paint::solid(Color(0, 0, 1, 0.5f)));
  canvas.fill(all, Paint::solid(Color(1, 0, 0, 0.5f)));
  const engine::Image img = canvas.to_image();
  // Alpha 0.75; red carries 0.5 of it and blue 0.25, so unpremultiplied 2/3 and 1/3.
  EXPECT_EQ(img.alpha(0, 0), 191);
  EXPECT_EQ(img.pixel(0, 0)[0], 170);
  EXPECT_EQ(img.pixel(0, 0)[2], 85);
}

TEST(Canvas, SoftFillFadesSmoothlyAcrossTheEdge) {
  Canvas canvas(64, 1);
  // The edge lies at x = 32. The half height of 40 keeps the top and bottom edges too far away to
  // affect this single row.
  canvas.soft_fill(Shape::rounded_rect({0, 0.5f}, {32, 40}, 0), Paint::solid(Color::black()), 8);
  const engine::Image img = canvas.to_image();
  EXPECT_EQ(img.alpha(20, 0), 255);
  // The centre of pixel 32 is half a pixel past the edge, so its value sits near one half but not
  // exactly on it.
  EXPECT_NEAR(img.alpha(32, 0), 128, 20);
  EXPECT_EQ(img.alpha(45, 0), 0);
  for (int x = 21; x < 45; ++x) EXPECT_LE(img.alpha(x, 0), img.alpha(x - 1, 0)) << x;
}

TEST(Canvas, EraseCutsAHoleWithASoftEdge) {
  Canvas canvas(16, 16);
  canvas.fill(Shape::rounded_rect({8, 8}, {8, 8}, 0), Paint::solid(Color::white()));
  canvas.erase(Shape::circle({8, 8}, 4.3f));
  const engine::Image img = canvas.to_image();
  EXPECT_EQ(img.alpha(8, 8), 0);
  EXPECT_EQ(img.alpha(1, 1), 255);
  int partial = 0;
  // Row 8 crosses the hole's outline once on each side, near x = 3.7 and 12.3. The square ends on
  // the canvas border and adds no partial pixels, which leaves exactly two.
  for (int x = 0; x < 16; ++x) partial += img.alpha(x, 8) > 0 && img.alpha(x, 8) < 255;
  EXPECT_EQ(partial, 2);
}

TEST(Paint, GradientsRunBetweenTheirEndsAndHoldBeyond) {
  // Only the position along the axis matters, so the differing y values of the sample points
  // change nothing.
  const Paint line = Paint::linear({0, 0}, {10, 0}, Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  EXPECT_EQ(line.at({-5, 3}), Color(1, 0, 0, 1));
  EXPECT_EQ(line.at({15, 3}), Color(0, 0, 1, 1));
  EXPECT_NEAR(line.at({5, 7}).r, 0.5f, 1e-6f);
  const Paint stops = Paint::linear(
      {0, 0}, {0, 10}, {{0, Color::black()}, {0.8f, Color::white()}, {1, Color::black()}});
  EXPECT_NEAR(stops.at({0, 8}).g, 1.0f, 1e-6f);
  // Halfway between the stops at 0.8 and 1, hence halfway from white to black.
  EXPECT_NEAR(stops.at({0, 9}).g, 0.5f, 1e-5f);
  const Paint round = Paint::radial({0, 0}, 4, Color::white(), Color::clear());
  EXPECT_NEAR(round.at({0, 2}).a, 0.5f, 1e-6f);
  EXPECT_EQ(round.at({9, 9}), Color::clear());
}

}  // namespace
