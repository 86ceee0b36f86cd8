/*
 * Paints shapes into a floating-point picture and converts it to bytes at the end. The painting
 * methods all go through cover(), which finds the touched pixels and their coverage and hands them
 * to a small function that blends or erases. to_image() then undoes the premultiplication, rounds,
 * and lets bleed_colour() fill the transparent pixels beside visible ones.
 */
#include "engine/paint/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// A fixed pattern in [-0.5, 0.5) for each of the four channels: values that land exactly on
// a level stay there, the others round up or down in proportion, which hides the steps of a
// slow gradient.
void dither(int x, int y, float out[4]) {
  // The pattern is a hash of the position alone, so a picture comes out the same each time. Each
  // channel takes its own byte of it, from -0.5 for 0 up to about 0.496 for 255.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  for (int c = 0; c < 4; ++c) out[c] = static_cast<float>((h >> (8 * c)) & 0xff) / 256.0f - 0.5f;
}

// The offset decides the rounding: a level of 100.25 becomes 101 for offsets from 0.25 up, a
// quarter of them, and 100 for the rest.
std::uint8_t to_byte(float v, float offset) {
  // v is at most 1, so the sum stays within [-0.5, 255.5) and truncation rounds it.
  return static_cast<std::uint8_t>(
      std::max(0.0f, std::clamp(v, 0.0f, 1.0f) * 255.0f + offset + 0.5f));
}

// Coverage falls over one pixel across the edge: 1 at -0.5, a half at 0 and 0 at 0.5.
float hard_edge(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float soft_edge(float d, float softness) {
  // A smooth S-curve from 1 at -softness to 0 at +softness, which must be above 0. With softness
  // 4, a distance of -2 gives t = 0.25 and a coverage of about 0.84.
  const float t = std::clamp((d + softness) / (2 * softness), 0.0f, 1.0f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

// Gives each transparent pixel next to a visible one the average colour of its visible
// neighbours: one ring is all that linear filtering ever reads.
void bleed_colour(Image& image) {
  const int w = image.width;
  const int h = image.height;
  // Rows with nothing visible in them or next to them are skipped whole.
  std::vector<char> row_visible(h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w && !row_visible[y]; ++x) row_visible[y] = image.alpha(x, y) != 0;
  }
  for (int y = 0; y < h; ++y) {
    if (!row_visible[y] && !(y > 0 && row_visible[y - 1]) && !(y + 1 < h && row_visible[y + 1]))
      continue;
    for (int x = 0; x < w; ++x) {
      if (image.alpha(x, y) != 0) continue;
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
          const std::uint8_t* n = image.pixel(nx, ny);
          if (n[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += n[c];
          ++count;
        }
      }
      if (count == 0) continue;
      std::uint8_t* p = image.pixel(x, y);
      // Alpha stays 0, so a filled pixel doesn't count as visible for the next ones and the ring
      // stays one pixel wide.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<std::size_t>(width) * height * 4) {}

template <typename Coverage, typename Apply>
void Canvas::cover(const Shape& shape, float reach, Coverage coverage, Apply apply) {
  constexpr int kTile = 8;
  const Shape::Box box = shape.box().grown(reach);
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.x1)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.y1)) + 1);
  for (int ty = y0; ty < y1; ty += kTile) {
    const int ty1 = std::min(y1, ty + kTile);
    for (int tx = x0; tx < x1; tx += kTile) {
      const int tx1 = std::min(x1, tx + kTile);
      const float radius =
          0.5f * std::hypot(static_cast<float>(tx1 - tx), static_cast<float>(ty1 - ty));
      const float d = shape.distance({0.5f * (tx + tx1), 0.5f * (ty + ty1)});
      // For a full tile the radius is about 5.66. With reach 0.5, a centre 6.5 outside skips the
      // tile, and one 6.5 inside paints it without further sampling.
      if (d - radius >= reach) continue;
      const bool inside = d + radius <= -reach;
      for (int y = ty; y < ty1; ++y) {
        float* dst = &premultiplied_[(static_cast<std::size_t>(y) * width_ + tx) * 4];
        for (int x = tx; x < tx1; ++x, dst += 4) {
          const Vec2 centre(x + 0.5f, y + 0.5f);
          const float cover = inside ? 1.0f : coverage(shape.distance(centre));
          if (cover > 0.0f) apply(centre, dst, cover);
        }
      }
    }
  }
}

void Canvas::blend(const Shape& shape, float reach, const Paint& paint, float opacity, bool soft) {
  const bool uniform = paint.uniform();
  const Color solid = paint.at({0, 0});
  auto over = [&](Vec2 centre, float* dst, float cover) {
    const Color c = uniform ? solid : paint.at(centre);
    // The straight colour is multiplied by its final alpha here, which keeps the picture
    // premultiplied: opaque red at half coverage over a clear pixel stores 0.5, 0, 0, 0.5.
    const float a = c.a * cover * opacity;
    const float keep = 1.0f - a;
    dst[0] = c.r * a + dst[0] * keep;
    dst[1] = c.g * a + dst[1] * keep;
    dst[2] = c.b * a + dst[2] * keep;
    dst[3] = a + dst[3] * keep;
  };
  if (soft) {
    cover(
        shape, reach, [reach](float d) { return soft_edge(d, reach); }, over);
  } else {
    cover(shape, reach, hard_edge, over);
  }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) {
  blend(shape, 0.5f, paint, opacity, false);
}

void Canvas::soft_fill(const Shape& shape, const Paint& paint, float softness, float opacity) {
  // The softness doubles as the reach, so tiles in the faded zone aren't skipped.
  blend(shape, softness, paint, opacity, true);
}

void Canvas::fill_all(const Paint& paint) {
  // A distance this far inside makes every tile count as covered, so no pixel needs its own
  // sample.
  const Shape everything([](Vec2) { return -1e6f; },
                         Shape::Box{0, 0, static_cast<float>(width_), static_cast<float>(height_)});
  fill(everything, paint);
}

void Canvas::erase(const Shape& shape) {
  cover(shape, 0.5f, hard_edge, [](Vec2, float* dst, float cover) {
    // All four channels shrink together, as premultiplied colour must follow its alpha.
    for (int c = 0; c < 4; ++c) dst[c] *= 1.0f - cover;
  });
}

Image Canvas::to_image(bool dithered) const {
  Image image(width_, height_);
  const float* src = premultiplied_.data();
  bool any_clear = false;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x, src += 4) {
      std::uint8_t* out = image.pixel(x, y);
      float offset[4] = {0, 0, 0, 0};
      if (dithered) dither(x, y, offset);
      out[3] = to_byte(src[3], offset[3]);
      // Also guards the division below: an alpha of 0 gives 0 with every offset, since the sum
      // stays under 1.
      if (out[3] == 0) {
        any_clear = true;
        continue;
      }
      const float unmultiply = 1.0f / src[3];
      for (int c = 0; c < 3; ++c) out[c] = to_byte(src[c] * unmultiply, offset[c]);
    }
  }
  if (any_clear) bleed_colour(image);
  return image;
}

}  // namespace engine
