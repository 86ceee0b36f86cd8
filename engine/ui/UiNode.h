#pragma once
#include <optional>

#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace engine {

class Entity;

// One visible widget as a layout pass found it. It lives for that pass only: the entity
// pointer must not be kept.
struct UiNode {
  Entity* entity = nullptr;
  ScreenRect screen;
  // Screen pixels per reference pixel at this widget (canvas scale times every local scale).
  Vec2 scale{1, 1};
  std::optional<ScreenRect> clip;
  // True when the widget stops the pointer (button, receiver, scroll view, opaque image).
  bool catches = false;
  // The opacity it is drawn with: AlphaGroup::effective_alpha of its entity.
  float alpha = 1;
  // The order of the canvas it belongs to.
  int canvas_order = 0;

  bool hit(Vec2 p) const { return catches && screen.contains(p) && (!clip || clip->contains(p)); }
};

}  // namespace engine
