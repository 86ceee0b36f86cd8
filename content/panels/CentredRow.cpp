#include "content/panels/CentredRow.h"

#include <algorithm>
#include <vector>

#include "platform/Entity.h"
#include "platform/UiGridLayout.h"
#include "platform/UiText.h"

namespace content {

void CentredRow::fit() {
  auto grid = entity().get<engine::UiGridLayout>();
  if (!grid) return;
  std::vector<engine::Ref<engine::UiText>> labels;
  int shown = 0;
  for (engine::Transform* t : transform().children()) {
    if (!t->entity().active_self()) continue;
    ++shown;
    if (auto label = t->entity().get_in_children<engine::UiText>(true)) labels.push_back(label);
  }
  grid->columns = std::max(1, shown);
  const bool long_label = std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
    return label->text.size() > short_label;
  });
  // Counting letters is rough, but the labels are ours and few: measured text would need the
  // font, which only the drawing backend holds.
  const float shared = (row_width - grid->spacing.x * static_cast<float>(shown - 1)) /
                       static_cast<float>(std::max(1, shown));
  grid->cell.x = long_label ? std::min(wide_cell, shared) : narrow_cell;
  for (const auto& label : labels) {
    label->wrap = long_label;
    label->size = long_label ? wrapped_size : label_size;
  }
}

}  // namespace content
