/*
 * Turns a game's name into a stable card look and paints the emblem that goes with it. The name is
 * hashed, the hash picks a colour and an emblem number, and that number selects a shape, drawn in
 * white over its soft shadow.
 */
#include "content/art/PromoArt.h"

#include <array>
#include <cstdint>

#include "engine/paint/Canvas.h"

namespace content {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

namespace {

constexpr int kSize = 128;
constexpr float kPpu = 128.0f;

// Deep colours, each at least 4.5:1 against white.
constexpr std::array<Color, 6> kFaces = {
    Color::hex(0x0f6e6a), Color::hex(0x6a2c8f), Color::hex(0xa33a2a),
    Color::hex(0x2446a8), Color::hex(0x7a4a0c), Color::hex(0x8c1f55),
};

// FNV-1a: a name's look must not change between runs or builds, as std::hash may.
std::uint32_t fingerprint(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) {
    // Plain char may be signed; without the cast a byte above 127 could flip the high bits and
    // change the result between platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

Shape emblem(int kind) {
  const Vec2 c(kSize / 2.0f, kSize / 2.0f);
  switch (kind) {
    case 0:
      return Shape::star(c, 5, 50, 22, 90).grown(3);
    case 1:
      return Shape::circle({c.x, c.y + 14}, 32)
          .united(Shape::polygon({{c.x, c.y - 50}, {c.x + 28, c.y + 2}, {c.x - 28, c.y + 2}}));
    case 2:
      return Shape::circle({c.x - 18, c.y}, 34)
          .minus(Shape::circle({c.x - 18, c.y}, 22))
          .united(Shape::circle({c.x + 18, c.y}, 34).minus(Shape::circle({c.x + 18, c.y}, 22)));
    default:
      return Shape::ellipse(c, 26, 50).rotated(c, 40).minus(
          Shape::capsule({c.x - 22, c.y + 26}, {c.x + 22, c.y - 26}, 3));
  }
}

}  // namespace

PromoLook promo_look(std::string_view name) {
  const std::uint32_t h = fingerprint(name);
  // The quotient picks the emblem because h % 6 and h % 4 share h's parity and would reach just 12
  // of the 24 pairs. A hash of 100 gives face 4 and, from 16, emblem 0.
  return {kFaces[h % kFaces.size()], static_cast<int>((h / kFaces.size()) % kPromoEmblems)};
}

SpriteArt promo_emblem_art(int kind) {
  Canvas canvas(kSize, kSize);
  const Shape glyph = emblem(kind);
  canvas.soft_fill(glyph.moved({0, 4}), Paint::solid(Color(0, 0, 0.05f, 1)), 4, 0.3f);
  canvas.fill(glyph, Paint::solid(Color::white()));
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, 0};
}

}  // namespace content
