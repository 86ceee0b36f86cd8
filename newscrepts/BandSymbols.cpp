#include "newscrepts/BandSymbols.h"

#include <cmath>

#include "rules/LevelChecks.h"

using engine::Color;
using engine::FilledShape;
using engine::Vec2;

namespace {

// A mark's half size, in units of the band's height: big enough to read on the smallest
// board, small enough to leave the colour around it.
constexpr float kHalfOfUnit = 0.38f;
// Turned this far, the liquid has left the units the marks stand in.
constexpr float kFadeDegrees = 18;
// Below this luminance a colour has more contrast with white than with black.
constexpr float kEvenContrast = 0.179f;
constexpr Color kDarkInk{0.06f, 0.07f, 0.13f, 0.88f};
constexpr Color kLightInk{1, 1, 1, 0.92f};

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

}  // namespace

Color BandSymbols::InkFor(Color band) {
  const float luminance =
      0.2126f * linear(band.r) + 0.7152f * linear(band.g) + 0.0722f * linear(band.b);
  return luminance > kEvenContrast ? kDarkInk : kLightInk;
}

void BandSymbols::Lay(FilledShape& shape, const engine::Sprite& atlas,
                      const std::vector<engine::Ref<Bottle_Liquid>>& bands, float tilt) {
  shape.corners.clear();
  const float shown = 1 - std::fabs(tilt) / kFadeDegrees;
  if (shown <= 0) return;
  shape.texture = atlas.texture;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  atlas.texture_coordinates(u0, v0, u1, v1);
  const float cell = (u1 - u0) / rules::kPaletteSize;

  float base = 0;
  for (const auto& ref : bands) {
    const Bottle_Liquid& band = *ref;
    const int id = band.GId();
    const float unit = band.UnitSize;
    // A band part-way through a pour shows marks only in the units it still fills.
    const int whole = static_cast<int>(std::floor(band._Value() + 1e-3f));
    if (id >= 0 && id < rules::kPaletteSize && band.Renderer()) {
      Color ink = InkFor(band.Renderer()->color());
      ink.a *= shown;
      const float left = u0 + cell * static_cast<float>(id);
      const float half = kHalfOfUnit * unit;
      for (int k = 0; k < whole; ++k) {
        const Vec2 c{0, base + (static_cast<float>(k) + 0.5f) * unit};
        const FilledShape::Corner corners[4] = {
            {{c.x - half, c.y + half}, ink, {left, v0}},
            {{c.x + half, c.y + half}, ink, {left + cell, v0}},
            {{c.x + half, c.y - half}, ink, {left + cell, v1}},
            {{c.x - half, c.y - half}, ink, {left, v1}},
        };
        for (const int i : {0, 1, 2, 0, 2, 3}) shape.corners.push_back(corners[i]);
      }
    }
    base += band._Value() * unit;
  }
}
