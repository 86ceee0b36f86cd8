#include "content/art/SymbolArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/paint/Canvas.h"
#include "rules/LevelChecks.h"

namespace content {

using engine::Shape;
using engine::Vec2;

namespace {

// Large enough that a mark keeps its corners when a small board shrinks it to a few pixels.
constexpr int kCell = 64;
constexpr float kReach = 25;  // how far a mark reaches from its cell's centre

Vec2 at(Vec2 c, float x, float y) { return {c.x + x * kReach, c.y - y * kReach}; }

// A regular polygon of `n` corners, the first one `turn` degrees from the right.
Shape regular(Vec2 c, int n, float radius, float turn) {
  std::vector<Vec2> corners;
  for (int k = 0; k < n; ++k) {
    const float a = (turn + 360.0f * static_cast<float>(k) / static_cast<float>(n)) *
                    std::numbers::pi_v<float> / 180;
    corners.push_back(at(c, radius * std::cos(a), radius * std::sin(a)));
  }
  return Shape::polygon(std::move(corners));
}

Shape circle(Vec2 c) { return Shape::circle(c, kReach * 0.85f); }

// Moved down a little, so that it looks centred rather than standing on its base.
Shape triangle(Vec2 c) { return regular(c, 3, 1.05f, 90).moved({0, 3}); }

Shape diamond(Vec2 c) { return regular(c, 4, 1.0f, 90); }

Shape square(Vec2 c) { return Shape::rounded_rect(c, {kReach * 0.86f, kReach * 0.86f}, 1); }

Shape star(Vec2 c) { return Shape::star(c, 5, kReach * 1.05f, kReach * 0.45f, 90); }

Shape heart(Vec2 c) {
  const float lobe = 0.5f * kReach;
  return Shape::circle(at(c, -0.45f, 0.35f), lobe)
      .united(Shape::circle(at(c, 0.45f, 0.35f), lobe))
      .united(Shape::polygon({at(c, -0.93f, 0.2f), at(c, 0.93f, 0.2f), at(c, 0, -0.95f)}));
}

Shape cross(Vec2 c) {
  const Vec2 along{kReach * 0.95f, kReach * 0.3f};
  return Shape::rounded_rect(c, along, 2).united(Shape::rounded_rect(c, {along.y, along.x}, 2));
}

Shape crescent(Vec2 c) {
  return Shape::circle(c, kReach * 0.92f).minus(Shape::circle(at(c, 0.45f, 0.3f), kReach * 0.75f));
}

Shape hourglass(Vec2 c) {
  return Shape::polygon({at(c, -0.8f, 0.95f), at(c, 0.8f, 0.95f), at(c, 0, 0.05f)})
      .united(Shape::polygon({at(c, 0, -0.05f), at(c, 0.8f, -0.95f), at(c, -0.8f, -0.95f)}));
}

// Its hole is wide enough to stay open when the mark is drawn small.
Shape ring(Vec2 c) {
  return Shape::circle(c, kReach * 0.95f).minus(Shape::circle(c, kReach * 0.5f));
}

Shape bar(Vec2 c) { return Shape::rounded_rect(c, {kReach * 0.95f, kReach * 0.32f}, 3); }

Shape arrow(Vec2 c) {
  return Shape::polygon({at(c, -0.95f, 0.28f), at(c, 0.05f, 0.28f), at(c, 0.05f, 0.85f),
                         at(c, 0.95f, 0), at(c, 0.05f, -0.85f), at(c, 0.05f, -0.28f),
                         at(c, -0.95f, -0.28f)});
}

// Colour id n gets mark n. Red and orange; green, pink and brown; yellow and mint; blue and
// teal are the colours that merge most often, so none of them shares an outline.
using Mark = Shape (*)(Vec2);
constexpr std::array<Mark, rules::kPaletteSize> kMarks{
    circle,     // red
    triangle,   // yellow
    diamond,    // sky
    square,     // blue
    star,       // green
    heart,      // pink
    cross,      // orange
    crescent,   // violet
    hourglass,  // white
    ring,       // teal
    bar,        // brown
    arrow,      // mint
};

}  // namespace

SpriteArt band_symbols_art() {
  engine::Canvas canvas(kCell * rules::kPaletteSize, kCell);
  for (int k = 0; k < rules::kPaletteSize; ++k) {
    const Vec2 centre{kCell * (static_cast<float>(k) + 0.5f), kCell / 2.0f};
    canvas.fill(kMarks[static_cast<std::size_t>(k)](centre),
                engine::Paint::solid(engine::Color::white()));
  }
  return {canvas.to_image(), 0.5f, 0.5f, static_cast<float>(kCell), 0};
}

}  // namespace content
