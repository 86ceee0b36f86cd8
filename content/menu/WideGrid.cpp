#include "content/menu/WideGrid.h"

#include <algorithm>
#include <cmath>

namespace content {

void WideGrid::fit() {
  if (!canvas || !card || !grid) return;
  const engine::Vec2 room = canvas->size();
  const float step = grid->cell.x + grid->spacing.x;
  int columns = fewest;
  if (room.x >= room.y * 1.2f)
    columns = std::clamp(static_cast<int>(std::floor((room.x * 0.8f - frame + grid->spacing.x) / step)),
                         fewest, most);
  grid->columns = columns;
  card->size.x = step * static_cast<float>(columns) - grid->spacing.x + frame;
}

}  // namespace content
