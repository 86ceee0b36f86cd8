/*
 * Paints the interface's backdrops, panel, buttons and level tiles in layers, from the back
 * forward, and returns them with a middle pivot and the scale they were drawn for. The buttons and
 * the tile fill share one routine for their raised look; the two backdrops share another, fed with
 * different colours, glow and lights. Canvas y counts downward, so a positive shift is toward the
 * bottom. Canvas sizes are fixed, and the margins must hold the shadow and edge that stick out
 * below a face.
 */
#include "content/art/UiArt.h"

#include <cstddef>

#include "engine/paint/Canvas.h"

namespace content {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

namespace {

constexpr float kPpu = 128.0f;
// Backdrops are soft all over, so a small picture scaled up to the screen loses nothing.
constexpr float kBackgroundPpu = 48.0f;

// Keeps the colour and swaps the alpha, so a fade to 0 doesn't drift toward another hue.
Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A face that stands off the ground: a shadow, a darker edge showing below it, the face's
// gradient, a gloss on its upper half and a thin light line along its top.
void raised_face(Canvas& canvas, const Shape& face, const UiColors::Tint& tint, float depth) {
  const Shape::Box& box = face.box();
  const Vec2 top(0, box.y0);
  const Vec2 bottom(0, box.y1);
  const Shape edge = face.moved({0, depth});
  // Back to front, as later layers hide part of the earlier ones. At a depth of 8 the edge sits 8
  // pixels below the face and the shadow 12.8.
  canvas.soft_fill(edge.moved({0, depth * 0.6f}), Paint::solid(UiColors::kShadow), depth * 1.4f,
                   0.55f);
  canvas.fill(edge, Paint::solid(tint.edge));
  canvas.fill(face, Paint::linear(top, bottom, tint.top, tint.bottom));
  const float height = box.y1 - box.y0;
  // The gloss fades out before its lower edge, so only its sides read as an edge.
  const float gloss_end = box.y0 + height * 0.55f;
  // The rectangle is centred on the face's top, so its lower half is what meets the face, ending
  // at `gloss_end`. For a face 88 tall that is 48.4 down, with the gloss drawn in 7 from the
  // sides.
  const Shape gloss =
      face.grown(-height * 0.08f)
          .intersected(Shape::rounded_rect({(box.x0 + box.x1) / 2, box.y0},
                                           {box.x1 - box.x0, gloss_end - box.y0}, 0));
  canvas.fill(gloss, Paint::linear(top, {0, gloss_end},
                                   {{0, Color(1, 1, 1, 0.36f)},
                                    {0.6f, Color(1, 1, 1, 0.12f)},
                                    {1, Color(1, 1, 1, 0)}}));
  canvas.fill(face.outline(1.0f).intersected(face),
              Paint::linear(top, bottom, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.0f)));
}

// Very faint out-of-focus lights, placed by hand so the picture is the same every time.
// Position and radius as fractions of the picture's width and height.
struct Bokeh {
  // x and r are scaled by the width, y by the height: 0.12, 0.10 and 0.128 give a centre at (32.4,
  // 48) and a radius near 35.
  float x, y, r, alpha;
};
constexpr Bokeh kBoardBokeh[] = {{0.12f, 0.10f, 0.128f, 0.05f},  {0.82f, 0.18f, 0.178f, 0.04f},
                                 {0.30f, 0.34f, 0.078f, 0.035f}, {0.92f, 0.55f, 0.111f, 0.03f},
                                 {0.06f, 0.70f, 0.150f, 0.03f},  {0.64f, 0.86f, 0.100f, 0.03f}};
constexpr Bokeh kMenuBokeh[] = {{0.18f, 0.14f, 0.161f, 0.07f}, {0.78f, 0.08f, 0.111f, 0.06f},
                                {0.88f, 0.40f, 0.194f, 0.05f}, {0.10f, 0.52f, 0.094f, 0.05f},
                                {0.50f, 0.30f, 0.067f, 0.05f}, {0.34f, 0.80f, 0.167f, 0.04f},
                                {0.80f, 0.76f, 0.083f, 0.04f}};

// Taking the array by reference keeps its length, so lists of 6 and 7 lights both loop without a
// count.
template <std::size_t N>
SpriteArt backdrop(Color top, Color middle, Color bottom, float glow_y, float glow_alpha,
                   const Bokeh (&lights)[N]) {
  constexpr int kW = 270;
  constexpr int kH = 480;
  Canvas canvas(kW, kH);
  canvas.fill_all(Paint::linear({0, 0}, {0, kH}, {{0, top}, {0.45f, middle}, {1, bottom}}));
  canvas.fill_all(Paint::radial({kW * 0.5f, kH * glow_y}, kH * 0.55f,
                                {{0, with_alpha(UiColors::kSkyGlow, glow_alpha)},
                                 {0.5f, with_alpha(UiColors::kSkyGlow, glow_alpha * 0.35f)},
                                 {1, with_alpha(UiColors::kSkyGlow, 0)}}));
  for (const Bokeh& b : lights) {
    const float r = b.r * kW;
    canvas.soft_fill(Shape::circle({b.x * kW, b.y * kH}, r), Paint::solid(Color(0.8f, 0.85f, 1, 1)),
                     r * 0.35f, b.alpha);
  }
  // Darker corners keep the eye on the middle.
  canvas.fill_all(Paint::radial(
      {kW * 0.5f, kH * 0.5f}, kH * 0.62f,
      {{0.55f, with_alpha(UiColors::kShadow, 0)}, {1, with_alpha(UiColors::kShadow, 0.45f)}}));
  return {canvas.to_image(true), 0.5f, 0.5f, kBackgroundPpu, 0};
}

}  // namespace

SpriteArt background_art() {
  return backdrop(UiColors::kSkyTop, UiColors::kSkyMiddle, UiColors::kSkyBottom, 0.42f, 0.32f,
                  kBoardBokeh);
}

SpriteArt menu_background_art() {
  return backdrop(UiColors::kMenuTop, UiColors::kMenuMiddle, UiColors::kMenuBottom, 0.3f, 0.42f,
                  kMenuBokeh);
}

SpriteArt panel_art() {
  constexpr int kW = 320;
  constexpr int kH = 384;
  constexpr float kMargin = 24;
  constexpr float kRadius = 40;
  Canvas canvas(kW, kH);
  const Vec2 centre(kW / 2.0f, kH / 2.0f - 4);
  const Shape card =
      Shape::rounded_rect(centre, {kW / 2.0f - kMargin, kH / 2.0f - kMargin}, kRadius);
  canvas.soft_fill(card.moved({0, 10}), Paint::solid(UiColors::kShadow), 18, 0.6f);
  canvas.fill(card, Paint::linear({0, kMargin}, {0, kH - kMargin}, UiColors::kCardTop,
                                  UiColors::kCardBottom));
  canvas.fill(card.grown(-1.0f).outline(1.5f), Paint::solid(with_alpha(UiColors::kCardEdge, 0.9f)));
  canvas.fill(card.grown(-5.0f).outline(1.0f),
              Paint::linear({0, kMargin}, {0, kH * 0.5f}, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0)));
  // The slice must clear the curved corners. They end 64 pixels in from the sides but 68 up from
  // the bottom, since the card sits 4 above the middle; 24 + 40 + 8 = 72 covers both.
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, static_cast<int>(kMargin + kRadius + 8)};
}

SpriteArt button_art(const UiColors::Tint& tint) {
  constexpr int kW = 288;
  constexpr int kH = 128;
  constexpr float kMargin = 16;
  constexpr float kDepth = 8;
  Canvas canvas(kW, kH);
  // Height left after both margins and the edge, halved: (128 - 32 - 8) / 2 = 44. Used as the
  // corner radius too, it makes the ends half circles that finish 60 pixels in, inside the slice
  // of 63.
  const float half_h = (kH - 2 * kMargin - kDepth) / 2;
  const Shape face =
      Shape::rounded_rect({kW / 2.0f, kMargin + half_h}, {kW / 2.0f - kMargin, half_h}, half_h);
  raised_face(canvas, face, tint, kDepth);
  // A pill stretches sideways only; the slice keeps its round ends whole.
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, kH / 2 - 1};
}

SpriteArt round_button_art(const UiColors::Tint& tint) {
  constexpr int kSize = 128;
  constexpr float kDepth = 7;
  Canvas canvas(kSize, kSize);
  const float radius = kSize / 2.0f - 14;
  // Raised by 5.5 pixels to leave room below: the face ends at 108.5 and its edge at 115.5 of 128.
  raised_face(canvas, Shape::circle({kSize / 2.0f, kSize / 2.0f - kDepth / 2 - 2}, radius), tint,
              kDepth);
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, 0};
}

SpriteArt tile_slot_art() {
  constexpr int kSize = 144;
  Canvas canvas(kSize, kSize);
  const float half = kSize / 2.0f - 14;
  const Shape slot = Shape::rounded_rect({kSize / 2.0f, kSize / 2.0f}, {half, half}, 28);
  canvas.fill(
      slot, Paint::linear({0, 14}, {0, kSize - 14.0f}, Color::hex(0xc9cdee), Color::hex(0xdde0f6)));
  // Sunken: a shade along the inner top edge, a light line along the bottom.
  canvas.fill(slot.outline(3).intersected(slot), Paint::linear({0, 14}, {0, kSize - 14.0f},
                                                               {{0, Color::hex(0x9aa0d8)},
                                                                {0.5f, Color::hex(0x9aa0d8, 0)},
                                                                {1, Color(1, 1, 1, 0.8f)}}));
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, 0};
}

SpriteArt tile_art() {
  constexpr int kSize = 144;
  constexpr float kDepth = 8;
  Canvas canvas(kSize, kSize);
  const float half = kSize / 2.0f - 14;
  // Same size and corner radius as the slot, so at the same place and scale the face and its edge
  // cover the slot. The face ends at 124 and the edge at 132, past the slot's end at 130.
  raised_face(canvas,
              Shape::rounded_rect({kSize / 2.0f, kSize / 2.0f - kDepth / 2 - 2}, {half, half}, 28),
              UiColors::kTile, kDepth);
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, 0};
}

}  // namespace content
