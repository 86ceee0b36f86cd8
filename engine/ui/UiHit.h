#pragma once
#include <vector>

#include "engine/ui/UiNode.h"

namespace engine {

class Entity;
class UiScrollView;

// Pointer questions about one layout pass.
class UiHit {
 public:
  // The frontmost widget that catches the pointer at `p`, or nullptr.
  static Entity* topmost(const std::vector<UiNode>& nodes, Vec2 p);
  // The nearest entity at or above `hit` with a button or click receiver (stopping at its
  // canvas), or nullptr. A button that is not interactable still counts: it keeps the
  // click from its parents.
  static Entity* handler_of(Entity* hit);
  // The nearest scroll view at or above `hit`, or nullptr.
  static UiScrollView* scroll_view_of(Entity* hit);
  static const UiNode* node_of(const std::vector<UiNode>& nodes, const Entity* e);

  // True when a click on `e` would run something.
  static bool clickable(const Entity& e);
  // Clicks every button and receiver of `e`, in the order they were added.
  static void click(Entity& e);
};

}  // namespace engine
