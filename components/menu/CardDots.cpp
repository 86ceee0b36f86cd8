/*
 * Pairs dots with cards by index each frame; a dot without an active card dims.
 */
#include "components/menu/CardDots.h"

namespace components {

void CardDots::on_frame() {
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i]) continue;
    const bool lit = i < cards.size() && cards[i] && cards[i]->active_self();
    dots[i]->color.a = lit ? 1.0f : 0.3f;
  }
}

}  // namespace components
