// Every label stays readable on the button it is printed on: at least 4.5:1 against the
// lightest or darkest pixel of the painted face where the letters sit, gloss included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/UiArt.h"
#include "content/art/UiColors.h"

namespace {

using content::UiColors;
using engine::Color;

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color c) {
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ratio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The face's pixel that contrasts least with `label` inside the given band of the picture
// (fractions of its width and height), where the label's letters fall.
float worst_ratio(const engine::Image& face, Color label, float x0, float x1, float y0, float y1) {
  const float ink = luminance(label);
  float worst = 100;
  for (int y = static_cast<int>(y0 * face.height); y < static_cast<int>(y1 * face.height); ++y)
    for (int x = static_cast<int>(x0 * face.width); x < static_cast<int>(x1 * face.width); ++x) {
      const std::uint8_t* p = face.pixel(x, y);
      const float lum = luminance({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
      worst = std::min(worst, ratio(lum, ink));
    }
  return worst;
}

TEST(ButtonContrast, EveryLabelColourReadsOnItsButton) {
  // The pill's face spans rows 16 to 104 of 128 and its flat middle the columns between the
  // round ends; a label of the usual size covers about the middle two fifths of the face.
  for (const UiColors::Tint& tint : UiColors::kButtonTints) {
    SCOPED_TRACE(std::string("pill ") + tint.name);
    const content::SpriteArt art = content::button_art(tint);
    EXPECT_GE(worst_ratio(art.image, tint.label, 0.3f, 0.7f, 0.33f, 0.62f), 4.5f);
  }
  // The level tile's number, on the raised square.
  SCOPED_TRACE("level tile");
  const content::SpriteArt tile = content::tile_art();
  EXPECT_GE(worst_ratio(tile.image, UiColors::kTile.label, 0.3f, 0.7f, 0.3f, 0.62f), 4.5f);
}

}  // namespace
