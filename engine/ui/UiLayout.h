#pragma once
#include <optional>
#include <vector>

#include "engine/ui/UiFrame.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Entity;
class UiCanvas;
class World;

// Works out where every widget is. Nothing is cached: the tree is walked afresh whenever
// it is asked, so a widget moved, scaled, shown or hidden by game code is current at once.
class UiLayout {
 public:
  // Every active widget of the world, back to front: canvases by order, each tree depth
  // first, a parent before its children. Pulls back scroll amounts past their content.
  static std::vector<UiNode> nodes(World& world);
  // One widget's frame, found by walking up to its canvas; empty without a canvas.
  static std::optional<UiFrame> frame_of(const Entity& widget);

 private:
  static UiFrame canvas_frame(const UiCanvas& canvas);
  static UiFrame child_frame(const UiFrame& parent, const Entity& parent_entity,
                             const Entity& child, int index);
  static float content_bottom(const UiFrame& view, const Entity& view_entity);
  static std::vector<Entity*> children(const Entity& e);
  static void visit(Entity& e, const UiFrame& frame, std::vector<UiNode>& out);
};

}  // namespace engine
