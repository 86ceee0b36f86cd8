#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiPart.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace engine {
namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Nothing to draw: no area, or wholly outside the clip (the renderer would drop it anyway).
bool hidden(const ScreenRect& r, const std::optional<ScreenRect>& clip) {
  return r.w <= 0 || r.h <= 0 || (clip && !overlaps(r, *clip));
}

QuadCommand quad(const UiImage& image, Color color, const ScreenRect& r,
                 const std::optional<ScreenRect>& clip) {
  QuadCommand q;
  q.texture = image.texture;
  q.corners[0] = {r.x, r.y};
  q.corners[1] = {r.x + r.w, r.y};
  q.corners[2] = {r.x + r.w, r.y + r.h};
  q.corners[3] = {r.x, r.y + r.h};
  q.color = color;
  q.clip = clip;
  return q;
}

void paint_sliced(const UiNode& node, const UiImage& image, Color color, DrawList& out) {
  const ScreenRect& r = node.screen;
  const UiImage::Slice& slice = *image.slice;
  const float bx = std::min(slice.border * std::abs(node.scale.x), r.w / 2);
  const float by = std::min(slice.border * std::abs(node.scale.y), r.h / 2);
  // Whole pixels: pieces meeting at a fractional edge leave a hairline gap or overlap, which
  // shows as a grid across a widget that is scaling or fading.
  const float xs[4] = {std::round(r.x), std::round(r.x + bx), std::round(r.x + r.w - bx),
                       std::round(r.x + r.w)};
  const float ys[4] = {std::round(r.y), std::round(r.y + by), std::round(r.y + r.h - by),
                       std::round(r.y + r.h)};
  const float us[4] = {0, slice.texture_border.x, 1 - slice.texture_border.x, 1};
  const float vs[4] = {0, slice.texture_border.y, 1 - slice.texture_border.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const ScreenRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (hidden(part, node.clip)) continue;
      QuadCommand q = quad(image, color, part, node.clip);
      q.u0 = us[col];
      q.u1 = us[col + 1];
      q.v0 = vs[row];
      q.v1 = vs[row + 1];
      out.add(std::move(q));
    }
}

void paint_image(const UiNode& node, const UiImage& image, bool pressed, DrawList& out) {
  Color color = image.color;
  // A panel fading in or out takes every widget below it along.
  color.a *= node.alpha;
  if (const UiButton* button = ui_part<UiButton>(*node.entity))
    color = multiply(color, button->tint(pressed));
  if (color.a <= 0) return;
  if (image.slice)
    paint_sliced(node, image, color, out);
  else
    out.add(quad(image, color, node.screen, node.clip));
}

void paint_text(const UiNode& node, const UiText& text, DrawList& out) {
  if (text.text.empty() || node.alpha <= 0) return;
  TextCommand t;
  t.text = text.text;
  t.size_px = text.size * std::abs(node.scale.y);
  t.color = text.color;
  t.color.a *= node.alpha;
  t.box = node.screen;
  t.align = text.align;
  t.wrap = text.wrap;
  t.bold = text.bold;
  t.shrink = text.shrink_to_fit;
  t.clip = node.clip;
  out.add(std::move(t));
}

}  // namespace

void UiPainter::paint(const UiNode& node, bool pressed, DrawList& out) {
  // Wholly outside its clip, as most of a long scrolled list is: nothing would be drawn.
  if (hidden(node.screen, node.clip)) return;
  if (const UiImage* image = ui_part<UiImage>(*node.entity))
    paint_image(node, *image, pressed, out);
  if (const UiText* text = ui_part<UiText>(*node.entity)) paint_text(node, *text, out);
}

}  // namespace engine
