/*
 * Keeps a scroll amount: set_scroll sets no upper limit, scroll_by clamps to max_scroll_.
 */
#include "platform/UiScrollView.h"

#include <algorithm>

namespace engine {

void UiScrollView::set_scroll(float amount) { scroll_ = std::max(0.0f, amount); }

void UiScrollView::scroll_by(float delta) {
  scroll_ = std::clamp(scroll_ + delta, 0.0f, max_scroll_);
}

}  // namespace engine
