#pragma once
#include <optional>
#include <vector>

#include "engine/ui/UiFrame.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Entity;
class UiCanvas;
class UiGridLayout;
class World;

// Works out where every widget is. Nothing is cached: the tree is walked afresh whenever
// it is asked, so a widget moved, scaled, shown or hidden by game code is current at once.
class UiLayout {
 public:
  // Every active widget of the world, back to front: canvases by order, each tree depth
  // first, a parent before its children. Pulls back scroll amounts past their content.
  static std::vector<UiNode> nodes(World& world);
  // The same into `out`, replacing what it held; a caller laying out every frame keeps the
  // vector to spare its storage.
  static void nodes(World& world, std::vector<UiNode>& out);
  // One widget's frame, found by walking up to its canvas; empty without a canvas.
  static std::optional<UiFrame> frame_of(const Entity& widget);

 private:
  static UiFrame canvas_frame(const UiCanvas& canvas);
  // `grid`: the enabled grid of the child's parent, if it has one.
  static UiFrame child_frame(const UiFrame& parent, const UiGridLayout* grid, const Entity& child,
                             int index);
  static float content_bottom(const UiFrame& view, const Entity& view_entity);
  // `alpha`: the fade of `e`.
  static void visit(Entity& e, const UiFrame& frame, float alpha, std::vector<UiNode>& out);
};

}  // namespace engine
