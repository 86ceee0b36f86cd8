/*
 * Places grid cells row by row and measures how far down they reach, both counting from the same
 * first_cell offset.
 */
#include "platform/UiGridLayout.h"

#include <algorithm>

namespace engine {

ScreenRect UiGridLayout::cell_rect(const ScreenRect& area, int index) const {
  const int n = column_count();
  const float row_width = n * cell.x + (n - 1) * spacing.x;
  const float left = centered ? area.x + (area.w - row_width) / 2 : area.x + padding;
  // With 3 columns and first_cell 2, index 2 becomes cell 4: column 1, row 1.
  const int cell_index = index + std::max(0, first_cell);
  const int column = cell_index % n, row = cell_index / n;
  return {left + column * (cell.x + spacing.x), area.y + padding + row * (cell.y + spacing.y),
          cell.x, cell.y};
}

float UiGridLayout::content_bottom(const ScreenRect& area, int count) const {
  const int cells = std::max(count + std::max(0, first_cell), reserved_cells);
  // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (cells + column_count() - 1) / column_count();
  if (rows == 0) return area.y + 2 * padding;
  return area.y + 2 * padding + rows * cell.y + (rows - 1) * spacing.y;
}

}  // namespace engine
