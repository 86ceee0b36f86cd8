/*
 * Fits a grid's column count to the canvas and the card's width to those columns, and does nothing
 * until canvas, card and grid are all set.
 */
#include "content/menu/WideGrid.h"

#include <algorithm>
#include <cmath>

#include "content/menu/MenuLook.h"

namespace content {

void WideGrid::fit() {
  if (!canvas || !card || !grid) return;
  const engine::Vec2 room = canvas->size();
  const float step = grid->cell.x + grid->spacing.x;
  int columns = fewest;
  if (menu_look::wide(room))
    columns =
        std::clamp(static_cast<int>(std::floor((room.x * 0.8f - frame + grid->spacing.x) / step)),
                   fewest, most);
  grid->columns = columns;
  // The last column has no gap after it, hence one spacing less.
  card->size.x = step * static_cast<float>(columns) - grid->spacing.x + frame;
}

}  // namespace content
