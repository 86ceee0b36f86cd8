/*
 * Cuts a picture into squares and scans their alpha bytes once, at construction, so that later
 * queries are plain lookups.
 */
#include "engine/sdl_draw/OpaqueCells.h"

#include <algorithm>

namespace engine {
namespace {

// Most cells are wholly opaque or wholly clear; a cell is left at its first opaque pixel.
bool has_opaque(const Image& image, int x0, int y0) {
  const int x1 = std::min(x0 + OpaqueCells::kSide, image.width);
  const int y1 = std::min(y0 + OpaqueCells::kSide, image.height);
  for (int y = y0; y < y1; ++y) {
    // Alpha is a pixel's fourth byte, and even a value of 1 marks the cell.
    const std::uint8_t* p = image.pixel(x0, y) + 3;
    for (int x = x0; x < x1; ++x, p += 4)
      if (*p != 0) return true;
  }
  return false;
}

}  // namespace

// Rounding up gives a partial cell its own column: width 40 makes (40 + 15) / 16 = 3, the last 8
// pixels wide.
OpaqueCells::OpaqueCells(const Image& image)
    : width_(image.width),
      height_(image.height),
      columns_((image.width + kSide - 1) / kSide),
      rows_((image.height + kSide - 1) / kSide),
      cells_(static_cast<std::size_t>(columns_) * rows_, false) {
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const bool opaque = has_opaque(image, column * kSide, row * kSide);
      cells_[static_cast<std::size_t>(row) * columns_ + column] = opaque;
      any_clear_ = any_clear_ || !opaque;
    }
}

}  // namespace engine
