/*
 * Draws sprites in software onto a float RGB picture seen by a fixed camera. The constructor sets
 * the camera and a black picture; draw then blends each sprite over what is already there, so the
 * order of calls is the order of depth. cover works out a scale and position and goes through
 * draw, so it too paints over anything drawn before it. image converts to 8 bits and leaves the
 * picture as it is, so drawing can go on.
 */
#include "tests/art/Compositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arttest {

using engine::Color;
using engine::Vec2;

namespace {

// Premultiplied bilinear sample at picture coordinates (pixel centres at +0.5).
void sample(const engine::Image& img, float u, float v, float out[4]) {
  u -= 0.5f;
  v -= 0.5f;
  const int x0 = static_cast<int>(std::floor(u));
  const int y0 = static_cast<int>(std::floor(v));
  const float fx = u - x0;
  const float fy = v - y0;
  for (int c = 0; c < 4; ++c) out[c] = 0;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int x = std::clamp(x0 + i, 0, img.width - 1);
      const int y = std::clamp(y0 + j, 0, img.height - 1);
      const float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
      const std::uint8_t* p = img.pixel(x, y);
      const float a = p[3] / 255.0f;
      // Weighting colour by alpha keeps the hidden colour of clear pixels from bleeding into soft
      // edges.
      for (int c = 0; c < 3; ++c) out[c] += w * a * p[c] / 255.0f;
      out[3] += w * a;
    }
  }
}

}  // namespace

Compositor::Compositor(int width, int height, Vec2 centre, float view_height)
    : width_(width),
      height_(height),
      centre_(centre),
      pixels_per_unit_(height / view_height),
      rgb_(static_cast<std::size_t>(width) * height * 3) {}

void Compositor::draw(const content::SpriteArt& sprite, Vec2 position, Vec2 scale, float degrees,
                      Color tint) {
  const engine::Image& img = sprite.image;
  const float ppu = sprite.pixels_per_unit;
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  // Bounding circle of the sprite around its pivot, in screen pixels.
  const float w_units = img.width / ppu * std::abs(scale.x);
  const float h_units = img.height / ppu * std::abs(scale.y);
  // No corner is farther from a pivot inside the picture than its diagonal, and width plus height
  // is at least that, so the box holds at any angle.
  const float reach = (w_units + h_units) * pixels_per_unit_;
  const float sx = (position.x - centre_.x) * pixels_per_unit_ + width_ / 2.0f;
  const float sy = height_ / 2.0f - (position.y - centre_.y) * pixels_per_unit_;
  const int x0 = std::max(0, static_cast<int>(sx - reach));
  const int x1 = std::min(width_, static_cast<int>(sx + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(sy - reach));
  const int y1 = std::min(height_, static_cast<int>(sy + reach) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Screen pixel -> world offset from the pivot -> sprite units -> picture pixels.
      const float wx = (x + 0.5f - sx) / pixels_per_unit_;
      const float wy = (sy - (y + 0.5f)) / pixels_per_unit_;
      // Undoes the turn first and the scale second, the reverse of placing the sprite; neither
      // scale may be zero.
      const float lx = (wx * c + wy * s) / scale.x;
      const float ly = (-wx * s + wy * c) / scale.y;
      const float u = sprite.pivot_x * img.width + lx * ppu;
      const float v = (1 - sprite.pivot_y) * img.height - ly * ppu;
      if (u < -1 || v < -1 || u > img.width + 1 || v > img.height + 1) continue;
      float px[4];
      sample(img, u, v, px);
      const float a = px[3] * tint.a;
      if (a <= 0) continue;
      float* dst = &rgb_[(static_cast<std::size_t>(y) * width_ + x) * 3];
      const float tints[3] = {tint.r, tint.g, tint.b};
      // px already carries its alpha, so it is added whole: half-clear white (0.5) over 0.2 gives
      // 0.5 + 0.2 * 0.5 = 0.6.
      for (int k = 0; k < 3; ++k) dst[k] = px[k] * tints[k] * tint.a + dst[k] * (1 - a);
    }
  }
}

void Compositor::cover(const content::SpriteArt& sprite) {
  const float w = sprite.image.width / sprite.pixels_per_unit;
  const float h = sprite.image.height / sprite.pixels_per_unit;
  const float view_w = width_ / pixels_per_unit_;
  const float view_h = height_ / pixels_per_unit_;
  // The larger ratio fills both directions: a 5 x 10 sprite in a 6.75 x 12 view gets 1.35, not
  // 1.2, and overflows in height.
  const float k = std::max(view_w / w, view_h / h);
  // Shifts the pivot so that the picture's middle lands on the view's centre.
  const Vec2 pivot_offset((sprite.pivot_x - 0.5f) * w * k, (sprite.pivot_y - 0.5f) * h * k);
  draw(sprite, centre_ + pivot_offset, {k, k});
}

engine::Image Compositor::image() const {
  engine::Image out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float* src = &rgb_[(static_cast<std::size_t>(y) * width_ + x) * 3];
      std::uint8_t* p = out.pixel(x, y);
      for (int k = 0; k < 3; ++k) {
        // Without the clamp a value of 1.2, 306 after scaling, would wrap to 50.
        p[k] = static_cast<std::uint8_t>(std::clamp(std::lround(src[k] * 255), 0l, 255l));
      }
      p[3] = 255;
    }
  }
  return out;
}

}  // namespace arttest
