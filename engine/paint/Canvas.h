#pragma once
#include <vector>

#include "engine/paint/Paint.h"
#include "engine/paint/Shape.h"
#include "platform/Image.h"

namespace engine {

// A picture being painted, kept premultiplied in floating point so layered translucent shapes
// blend without rounding, and turned into an 8-bit image once at the end.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the shape over what is there; its edge is anti-aliased by the pixel's coverage.
  void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  // Paints the shape blurred: its edge fades out over `softness` pixels on either side. This
  // is how shadows and glows are made, without a separate blur pass.
  void soft_fill(const Shape& shape, const Paint& paint, float softness, float opacity = 1.0f);
  // Paints every pixel (backgrounds).
  void fill_all(const Paint& paint);
  // Clears what lies under the shape, partly at its anti-aliased edge.
  void erase(const Shape& shape);

  // Straight-alpha RGBA8. The colour of the visible pixels is spread into their transparent
  // neighbours, so linear filtering on the GPU does not pull a dark fringe into the edges.
  // `dithered` breaks up the steps of a slow gradient across a large picture; art that is
  // stretched must not have it, or the pattern would smear into streaks.
  Image to_image(bool dithered = false) const;

 private:
  // Calls apply(pixel centre, premultiplied pixel, coverage) for every pixel the shape covers
  // in part. `coverage` maps a signed distance to [0, 1] and is 0 from `reach` outward and 1
  // from -`reach` inward. The picture is walked in tiles: since a distance changes by at most
  // the distance moved, one sample at a tile's centre tells whether the whole tile lies
  // outside or inside, and only tiles on the edge are sampled pixel by pixel.
  template <typename Coverage, typename Apply>
  void cover(const Shape& shape, float reach, Coverage coverage, Apply apply);
  void blend(const Shape& shape, float reach, const Paint& paint, float opacity, bool soft);

  int width_;
  int height_;
  std::vector<float> premultiplied_;  // r, g, b, a per pixel
};

}  // namespace engine
