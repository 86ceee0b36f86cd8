/*
 * Derives the grid's columns from the canvas width, then the card's width from the columns.
 */
#include "components/menu/WideGrid.h"

#include <algorithm>
#include <cmath>

#include "components/menu/WideWindow.h"

namespace components {

void WideGrid::fit() {
  if (!canvas || !card || !grid) return;
  const engine::Vec2 room = canvas->size();
  const float step = grid->cell.x + grid->spacing.x;
  int columns = fewest;
  if (wide(room))
    columns =
        std::clamp(static_cast<int>(std::floor((room.x * 0.8f - frame + grid->spacing.x) / step)),
                   fewest, most);
  grid->columns = columns;
  // A row of n cells has n - 1 gaps, so one spacing comes off here and is added before the
  // division above.
  card->size.x = step * static_cast<float>(columns) - grid->spacing.x + frame;
}

}  // namespace components
