#include "newscrepts/LiquidCut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Vec2;

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Enough steps that a rounded corner shows no facets at the sizes the board draws.
constexpr int kCornerSteps = 8;

// The area Area(Below(outline, up, level)) gives, to the bit, without building the outline:
// the search for a level asks it twenty-odd times a band a frame.
float area_below(const std::vector<Vec2>& outline, Vec2 up, float level) {
  float twice = 0;
  Vec2 first, previous;
  std::size_t kept = 0;
  const auto keep = [&](Vec2 p) {
    if (kept == 0)
      first = p;
    else
      twice += previous.x * p.y - p.x * previous.y;
    previous = p;
    ++kept;
  };
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
    const float da = dot(a, up) - level, db = dot(b, up) - level;
    if (da <= 0) keep(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) keep(a + (b - a) * (da / (da - db)));
  }
  if (kept > 0) twice += previous.x * first.y - first.x * previous.y;
  return std::fabs(twice) / 2;
}

}  // namespace

std::vector<Vec2> LiquidCut::Cavity(float width, float height, float radius) {
  const float half = width / 2;
  const float r = std::clamp(radius, 0.0f, std::min(half, height));
  std::vector<Vec2> outline;
  // Down the left wall, round the bottom, up the right wall: counter-clockwise.
  outline.push_back({-half, height});
  for (int k = 0; k <= kCornerSteps; ++k) {
    const float a =
        std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(k) / kCornerSteps);
    outline.push_back({-half + r + r * std::cos(a), r + r * std::sin(a)});
  }
  for (int k = 0; k <= kCornerSteps; ++k) {
    const float a =
        std::numbers::pi_v<float> * (1.5f + 0.5f * static_cast<float>(k) / kCornerSteps);
    outline.push_back({half - r + r * std::cos(a), r + r * std::sin(a)});
  }
  outline.push_back({half, height});
  return outline;
}

float LiquidCut::Area(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

std::vector<Vec2> LiquidCut::Below(const std::vector<Vec2>& outline, Vec2 up, float level) {
  std::vector<Vec2> kept;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
    const float da = dot(a, up) - level, db = dot(b, up) - level;
    if (da <= 0) kept.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

std::vector<Vec2> LiquidCut::Above(const std::vector<Vec2>& outline, Vec2 up, float level) {
  return Below(outline, up * -1.0f, -level);
}

float LiquidCut::LevelFor(const std::vector<Vec2>& outline, Vec2 up, float area) {
  if (outline.empty()) return 0;
  float lo = dot(outline[0], up), hi = lo;
  for (const Vec2 p : outline) {
    lo = std::min(lo, dot(p, up));
    hi = std::max(hi, dot(p, up));
  }
  // The area below grows with the level, so halving the range converges; 22 halvings take
  // a glass a few units long to well under a thousandth of a pixel.
  for (int k = 0; k < 22; ++k) {
    const float mid = (lo + hi) / 2;
    (area_below(outline, up, mid) < area ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}
