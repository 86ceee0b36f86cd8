#pragma once
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace engine {

// Places the active child widgets of its widget in cells, row by row from the top, in child
// order; each child fills its cell whatever its own anchors say (its scale still applies).
class UiGridLayout : public Component {
 public:
  Vec2 cell{200, 200};
  Vec2 spacing{20, 20};
  // Cells per row; less than 1 counts as 1.
  int columns = 4;
  // Space above the first row and below the last, and left of the first column when the
  // rows are not centred.
  float padding = 0;
  // Centres the rows horizontally in the widget.
  bool centered = true;
  // The cell the first child takes; the cells before it stay empty. A long list keeps
  // widgets only for the cells in view and moves them along with this.
  int first_cell = 0;
  // The content reaches at least to the row of this many cells, children or not, so a view
  // over a list built only in part still scrolls over all of it.
  int reserved_cells = 0;

  // The cell of child `index` (counted from first_cell) when the grid occupies `area`.
  ScreenRect cell_rect(const ScreenRect& area, int index) const;
  // The lowest edge of `count` children after first_cell, or of the reserved cells when
  // they reach further, padding included.
  float content_bottom(const ScreenRect& area, int count) const;

 private:
  int column_count() const { return columns < 1 ? 1 : columns; }
};

}  // namespace engine
