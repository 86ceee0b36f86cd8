#include "content/art/BoardArt.h"

#include "content/art/BottleGeometry.h"
#include "engine/paint/Canvas.h"

namespace content {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;
using G = BottleGeometry;

namespace {

constexpr float kPpu = G::kPixelsPerUnit;
// Room around the glass for its shadow.
constexpr int kMargin = 16;
constexpr int kBottleWidth = static_cast<int>(G::kRimWidth * kPpu) + 2 * kMargin;  // 160
constexpr int kBottleHeight = static_cast<int>(G::kHeight * kPpu) + 2 * kMargin;   // 448

// Picture pixels of a point of the bottle's frame (units, y up).
Vec2 bottle_px(float x, float y) {
  return {kBottleWidth / 2.0f + x * kPpu, kBottleHeight - kMargin - (y - G::kBottom) * kPpu};
}

Color white(float alpha) { return Color(1, 1, 1, alpha); }

// A rounded box spanning two points of the bottle's frame: its top-left and bottom-right.
Shape box_between(Vec2 top_left, Vec2 bottom_right, float top_radius, float bottom_radius) {
  const Vec2 a = bottle_px(top_left.x, top_left.y);
  const Vec2 half = (bottle_px(bottom_right.x, bottom_right.y) - a) * 0.5f;
  return Shape::rounded_rect(a + half, half, top_radius * kPpu, bottom_radius * kPpu);
}

Shape outer_glass() {
  return box_between({-G::kBodyWidth / 2, G::kTop - G::kRimHeight / 2},
                     {G::kBodyWidth / 2, G::kBottom}, 0, G::kCavityCornerRadius + G::kWall);
}

// Open at the top: the cavity runs out through the rim.
Shape cavity() {
  return box_between({-G::kCavityWidth / 2, G::kTop + 0.1f}, {G::kCavityWidth / 2, 0}, 0,
                     G::kCavityCornerRadius);
}

Shape rim() {
  return box_between({-G::kRimWidth / 2, G::kTop}, {G::kRimWidth / 2, G::kTop - G::kRimHeight},
                     0.09f, 0.09f);
}

float pivot_y_of_origin() { return (kMargin - G::kBottom * kPpu) / kBottleHeight; }

SpriteArt bottle_sprite(const Canvas& canvas) {
  return {canvas.to_image(), 0.5f, pivot_y_of_origin(), kPpu, 0};
}

// Across the liquid: a little darker at the walls, brightest left of centre where the light
// comes through, as on a filled glass cylinder.
Paint liquid_shading(float width) {
  auto grey = [](float v) { return Color(v, v, v, 1); };
  return Paint::linear({0, 0}, {width, 0},
                       {{0.0f, grey(0.80f)},
                        {0.10f, grey(0.90f)},
                        {0.30f, grey(1.00f)},
                        {0.60f, grey(0.95f)},
                        {0.88f, grey(0.86f)},
                        {1.0f, grey(0.76f)}});
}

// A greyscale piece of liquid, shaded across its width, for tinting.
SpriteArt liquid(const Shape& shape, float width, float height, float pivot_y) {
  Canvas canvas(static_cast<int>(width), static_cast<int>(height));
  canvas.fill(shape, liquid_shading(width));
  return {canvas.to_image(), 0.5f, pivot_y, kPpu, 0};
}

}  // namespace

SpriteArt bottle_art() {
  Canvas canvas(kBottleWidth, kBottleHeight);
  const Shape glass = outer_glass();
  const Shape inside = cavity();
  const Vec2 left = bottle_px(-G::kBodyWidth / 2, 0);
  const Vec2 right = bottle_px(G::kBodyWidth / 2, 0);

  // The shadow falls outside the glass only: seen through the glass it would darken the
  // empty bottle as if it were smoked.
  const Shape outside = glass.united(rim());
  canvas.soft_fill(outside.moved({0, 5}), Paint::solid(Color(0.02f, 0.02f, 0.08f, 1)), 9.0f, 0.45f);
  canvas.erase(outside);
  // The far side of the glass seen through the cavity: a faint, cool tint.
  canvas.fill(inside.intersected(glass), Paint::linear(left, right,
                                                       {{0.0f, Color(0.80f, 0.90f, 1.0f, 0.20f)},
                                                        {0.45f, Color(0.80f, 0.90f, 1.0f, 0.08f)},
                                                        {1.0f, Color(0.80f, 0.90f, 1.0f, 0.16f)}}));
  const Shape walls = glass.minus(inside);
  canvas.fill(walls, Paint::linear(left, right,
                                   {{0.0f, Color(0.85f, 0.93f, 1.0f, 0.62f)},
                                    {0.5f, Color(0.85f, 0.93f, 1.0f, 0.42f)},
                                    {1.0f, Color(0.85f, 0.93f, 1.0f, 0.55f)}}));
  canvas.fill(glass.outline(0.7f), Paint::solid(white(0.55f)));
  canvas.fill(inside.outline(0.6f).intersected(glass), Paint::solid(white(0.22f)));

  const Shape lip = rim();
  const Vec2 rim_top = bottle_px(0, G::kTop);
  const Vec2 rim_bottom = bottle_px(0, G::kTop - G::kRimHeight);
  canvas.fill(lip, Paint::linear(rim_top, rim_bottom, Color(0.92f, 0.97f, 1.0f, 0.85f),
                                 Color(0.78f, 0.86f, 1.0f, 0.60f)));
  canvas.fill(lip.outline(0.7f), Paint::solid(white(0.7f)));
  // The shadow the rim casts on the glass just below it.
  canvas.fill(Shape::rounded_rect(rim_bottom + Vec2(0, 2.5f), {G::kBodyWidth * kPpu / 2, 1.5f}, 1)
                  .intersected(glass),
              Paint::solid(Color(0.1f, 0.1f, 0.25f, 0.25f)));
  return bottle_sprite(canvas);
}

SpriteArt bottle_glow_art() {
  Canvas canvas(kBottleWidth, kBottleHeight);
  const Shape outside = outer_glass().united(rim());
  // A warm halo outside the glass, with a thin bright edge right at it: the halo reads on the
  // dark sky, the edge against anything lighter behind the bottle.
  canvas.soft_fill(outside.grown(5.0f), Paint::solid(Color(1.0f, 0.93f, 0.62f, 1)), 7.0f, 0.9f);
  canvas.fill(outside.grown(1.5f), Paint::solid(Color(1.0f, 0.97f, 0.85f, 1)));
  // Seen through the glass it would tint the liquid.
  canvas.erase(outside);
  return bottle_sprite(canvas);
}

SpriteArt bottle_shine_art() {
  Canvas canvas(kBottleWidth, kBottleHeight);
  const float stripe_x = -G::kCavityWidth / 2 + 0.11f;
  const Vec2 top = bottle_px(stripe_x, 2.75f);
  const Vec2 bottom = bottle_px(stripe_x, 0.35f);
  canvas.fill(
      Shape::capsule(top, bottom, 4.5f),
      Paint::linear(
          top, bottom,
          {{0.0f, white(0.0f)}, {0.15f, white(0.55f)}, {0.7f, white(0.42f)}, {1.0f, white(0.0f)}}));
  const Vec2 small_top = bottle_px(stripe_x, 2.92f);
  canvas.fill(Shape::circle(small_top, 3.0f), Paint::solid(white(0.5f)));

  const Vec2 right_top = bottle_px(G::kCavityWidth / 2 - 0.07f, 2.4f);
  const Vec2 right_bottom = bottle_px(G::kCavityWidth / 2 - 0.07f, 1.6f);
  canvas.fill(Shape::capsule(right_top, right_bottom, 2.2f),
              Paint::linear(right_top, right_bottom,
                            {{0.0f, white(0.0f)}, {0.5f, white(0.28f)}, {1.0f, white(0.0f)}}));
  // A glint following the curve of the bottom.
  const Vec2 corner =
      bottle_px(-G::kCavityWidth / 2 + G::kCavityCornerRadius, G::kCavityCornerRadius);
  canvas.fill(Shape::arc(corner, G::kCavityCornerRadius * kPpu - 7.0f, 200, 245, 2.5f),
              Paint::solid(white(0.35f)));
  return bottle_sprite(canvas);
}

SpriteArt band_art() {
  const float w = G::kCavityWidth * kPpu;
  // Half a pixel in from the sides: the edge pixels come out half covered, soft against the
  // glass instead of stair-stepped when the bottle tilts.
  return liquid(Shape::rounded_rect({w / 2, kPpu / 2}, {w / 2 - 0.5f, kPpu / 2 + 2}, 0), w, kPpu,
                0.0f);
}

SpriteArt band_bottom_art() {
  const float w = G::kCavityWidth * kPpu;
  const float h = G::kBottomPieceHeight * kPpu;
  // Taller than the picture so the top row, where the body joins, is fully covered.
  const float extra = 8.0f;
  return liquid(Shape::rounded_rect({w / 2, (h - extra) / 2}, {w / 2 - 0.5f, (h + extra) / 2}, 0,
                                    G::kCavityCornerRadius * kPpu - 0.5f),
                w, h, 0.0f);
}

SpriteArt stream_art() {
  const float w = G::kStreamWidth * kPpu;
  return liquid(Shape::rounded_rect({w / 2, kPpu / 2}, {w / 2 - 0.5f, kPpu / 2 + 2}, 0), w, kPpu,
                1.0f);
}

}  // namespace content
