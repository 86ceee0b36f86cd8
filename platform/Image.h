#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: straight (not premultiplied) RGBA, one byte a channel, rows from the
// top. The backend uploads it as a texture; content code draws into it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  // A fully transparent picture of the given size.
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  // The four channels of the pixel in column x of row y (row 0 is the top); no bounds check.
  std::uint8_t* pixel(int x, int y) { return rgba.data() + offset(x, y); }
  const std::uint8_t* pixel(int x, int y) const { return rgba.data() + offset(x, y); }
  std::uint8_t alpha(int x, int y) const { return pixel(x, y)[3]; }

 private:
  std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

}  // namespace engine
