#pragma once
#include <vector>

#include "content/art/SpriteArt.h"
#include "platform/Color.h"
#include "platform/Vec2.h"

namespace arttest {

// Draws sprites the way the game's renderer will (pivot, scale, rotation, multiplied tint,
// linear filtering), so a mock scene can be judged before the real backend exists.
class Compositor {
 public:
  // A view of `view_height` world units centred on `centre`, `width` x `height` pixels.
  Compositor(int width, int height, engine::Vec2 centre, float view_height);

  void draw(const content::SpriteArt& sprite, engine::Vec2 position, engine::Vec2 scale = {1, 1},
            float degrees = 0, engine::Color tint = engine::Color::white());
  // Covers the whole view with the sprite, keeping its proportions.
  void cover(const content::SpriteArt& sprite);

  engine::Image image() const;
  float units_per_pixel() const { return 1.0f / pixels_per_unit_; }

 private:
  int width_;
  int height_;
  engine::Vec2 centre_;
  float pixels_per_unit_;
  std::vector<float> rgb_;
};

}  // namespace arttest
