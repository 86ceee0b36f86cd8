/*
 * Draws small white pictures for effects, each on a fresh canvas, and hands them back as sprites
 * pivoted at the middle. Shape and softness live in the alpha, so a tint multiplies plain white
 * and comes out as the tint's own colour. Nothing is shared between calls.
 */
#include "content/art/EffectArt.h"

#include "engine/paint/Canvas.h"

namespace content {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

namespace {

constexpr float kPpu = 128.0f;
constexpr int kSize = 64;
constexpr Vec2 kCentre(kSize / 2.0f, kSize / 2.0f);

Color white(float a) { return Color(1, 1, 1, a); }

SpriteArt centred(const Canvas& canvas) { return {canvas.to_image(), 0.5f, 0.5f, kPpu, 0}; }

}  // namespace

SpriteArt circle_art() {
  Canvas canvas(kSize, kSize);
  // The radius of 30 leaves 2 pixels clear on a 64-pixel canvas, room for the smooth edge.
  canvas.fill(Shape::circle(kCentre, kSize / 2.0f - 2), Paint::solid(white(1)));
  return centred(canvas);
}

SpriteArt ring_art() {
  Canvas canvas(kSize, kSize);
  canvas.fill(Shape::circle(kCentre, kSize / 2.0f - 6).outline(3.0f), Paint::solid(white(1)));
  return centred(canvas);
}

SpriteArt glow_art() {
  Canvas canvas(kSize, kSize);
  canvas.fill_all(
      Paint::radial(kCentre, kSize / 2.0f,
                    {{0, white(1)}, {0.25f, white(0.6f)}, {0.6f, white(0.15f)}, {1, white(0)}}));
  return centred(canvas);
}

SpriteArt sparkle_art() {
  Canvas canvas(kSize, kSize);
  canvas.fill_all(Paint::radial(kCentre, kSize / 2.0f,
                                {{0, white(0.55f)}, {0.35f, white(0.12f)}, {1, white(0)}}));
  // Order matters: the faint diagonal star goes down first, so the brighter upright star and the
  // core lie over it.
  canvas.fill(Shape::star(kCentre, 4, 13, 3.5f, 45), Paint::solid(white(0.55f)));
  canvas.fill(Shape::star(kCentre, 4, kSize / 2.0f - 2, 4.5f, 90),
              Paint::radial(kCentre, kSize / 2.0f - 2, white(1), white(0.35f)));
  canvas.soft_fill(Shape::circle(kCentre, 4), Paint::solid(white(1)), 3);
  return centred(canvas);
}

SpriteArt confetti_art() {
  Canvas canvas(16, 24);
  canvas.fill(Shape::rounded_rect({8, 12}, {5.75f, 9.75f}, 3), Paint::solid(white(1)));
  return centred(canvas);
}

}  // namespace content
