/*
 * Repositions and rescales the two halves from the canvas size, with one helper writing anchors,
 * pivot, position and scale together so that nothing of the other layout lingers after a switch.
 */
#include "components/menu/WideLayout.h"

#include <algorithm>

#include "components/menu/WideWindow.h"
#include "platform/Entity.h"

namespace components {
namespace {

void put(engine::UiRect& rect, engine::Vec2 anchor, engine::Vec2 pivot, float scale) {
  rect.anchor_min = rect.anchor_max = anchor;
  rect.pivot = pivot;
  rect.position = {0, 0};
  rect.entity().transform().set_local_scale({scale, scale, 1});
}

}  // namespace

void WideLayout::fit() {
  if (!canvas || !top || !bottom) return;
  const engine::Vec2 room = canvas->size();
  if (!wide(room)) {
    put(*top, {0.5f, 0}, {0.5f, 0}, 1);
    put(*bottom, {0.5f, 1}, {0.5f, 1}, 1);
    return;
  }
  // Each half gets half the width; the taller half decides how far both may grow.
  const float tallest = std::max(top->size.y, bottom->size.y);
  // With halves 1000 and 800 wide, the taller 900 high, in a room of 2000 by 900, width allows
  // 0.92 and height 1, so both scale by 0.92.
  const float grow =
      std::min(room.x * 0.46f / std::max(top->size.x, bottom->size.x), room.y / tallest);
  put(*top, {0.27f, 0.5f}, {0.5f, 0.5f}, grow);
  put(*bottom, {0.73f, 1}, {0.5f, 1}, grow);
}

}  // namespace components
