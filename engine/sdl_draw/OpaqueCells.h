#pragma once
#include <vector>

#include "platform/Image.h"

namespace engine {

// Which square cells of a picture hold a pixel that is not wholly transparent. A glass's
// glow or shine is mostly clear, and a clear pixel blended over another leaves it as it was,
// so the software renderer need not fill what falls on the clear cells.
class OpaqueCells {
 public:
  static constexpr int kSide = 16;

  OpaqueCells() = default;
  explicit OpaqueCells(const Image& image);

  int picture_width() const { return width_; }
  int picture_height() const { return height_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool opaque(int column, int row) const {
    return cells_[static_cast<std::size_t>(row) * columns_ + column];
  }
  // True when some cell is wholly clear: otherwise there is nothing to leave out.
  bool any_clear() const { return any_clear_; }

 private:
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  bool any_clear_ = false;
  std::vector<bool> cells_;
};

}  // namespace engine
