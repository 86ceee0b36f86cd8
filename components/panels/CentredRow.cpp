/*
 * Counts the children that are themselves active and makes that the grid's column count, keeping
 * one column when none is active.
 */
#include "components/panels/CentredRow.h"

#include <algorithm>

#include "platform/Entity.h"
#include "platform/UiGridLayout.h"

namespace components {

void CentredRow::fit() {
  auto grid = entity().get<engine::UiGridLayout>();
  if (!grid) return;
  const auto& children = transform().children();
  const auto shown = std::count_if(children.begin(), children.end(), [](engine::Transform* t) {
    return t->entity().active_self();
  });
  grid->columns = std::max(1, static_cast<int>(shown));
}

}  // namespace components
