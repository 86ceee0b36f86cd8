#include "platform/UiSystem.h"

#include "engine/ui/UiHit.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "platform/Input.h"
#include "platform/SpriteDrawSource.h"
#include "platform/UiScrollView.h"
#include "platform/World.h"

namespace engine {

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

template <class Use>
void UiSystem::with_nodes(World& world, Use use) {
  // Taken out while in use: a listener reaching this system again lays out into its own.
  std::vector<UiNode> nodes = std::move(spare_nodes_);
  UiLayout::nodes(world, nodes);
  use(static_cast<const std::vector<UiNode>&>(nodes));
  nodes.clear();
  spare_nodes_ = std::move(nodes);
}

void UiSystem::late(World& world) {
  with_nodes(world, [&](const std::vector<UiNode>& nodes) {
    // Systems' input() runs before the frame's events become current, so the pointer is
    // read here, after the hooks: the listeners then run in the frame the pointer came up.
    const Vec2 at = Input::pointer_position();
    // The wheel goes first: click listeners may destroy widgets the nodes still name.
    if (const float wheel = Input::wheel(); wheel != 0) scroll_wheel(nodes, at, wheel);
    if (Input::pointer_went_down()) begin_press(nodes, at);
    follow_drag(nodes, at);
    if (Input::pointer_went_up()) end_press(nodes, at);
  });
}

void UiSystem::draw(World& world, DrawList& out) {
  with_nodes(world, [&](const std::vector<UiNode>& nodes) {
    const Entity* held = shown_pressed(nodes);
    // Sprites raised over the interface go above the scene's own canvases, but a panel or
    // an overlay shown over the scene still covers them.
    bool raised = false;
    for (const UiNode& node : nodes) {
      if (!raised && node.canvas_order > 0) {
        SpriteDrawSource::draw_over_interface(world, out);
        raised = true;
      }
      UiPainter::paint(node, node.entity == held, out);
    }
    if (!raised) SpriteDrawSource::draw_over_interface(world, out);
  });
}

bool UiSystem::click(Entity& target) {
  if (!target.alive() || !UiHit::clickable(target)) return false;
  UiHit::click(target);
  return true;
}

Ref<Entity> UiSystem::target_at(World& world, Vec2 screen_point) const {
  Entity* handler = UiHit::handler_of(UiHit::topmost(UiLayout::nodes(world), screen_point));
  return handler && UiHit::clickable(*handler) ? handler->ref() : Ref<Entity>{};
}

Ref<Entity> UiSystem::pressed() const { return press_target_; }

bool UiSystem::pointer_over_ui() {
  if (!World::exists()) return false;
  World& world = World::current();
  if (!world.system<UiSystem>()) return false;
  return UiHit::topmost(UiLayout::nodes(world), Input::pointer_position()) != nullptr;
}

void UiSystem::begin_press(const std::vector<UiNode>& nodes, Vec2 at) {
  Entity* hit = UiHit::topmost(nodes, at);
  Entity* handler = UiHit::handler_of(hit);
  press_target_ = handler && UiHit::clickable(*handler) ? handler->ref() : Ref<Entity>{};
  UiScrollView* view = UiHit::scroll_view_of(hit);
  press_view_ = view ? make_ref(*view) : Ref<UiScrollView>{};
  dragging_ = false;
  press_at_ = last_at_ = at;
}

void UiSystem::follow_drag(const std::vector<UiNode>& nodes, Vec2 at) {
  UiScrollView* view = press_view_.get();
  if (!view) return;
  const UiNode* node = UiHit::node_of(nodes, &view->entity());
  if (!node || node->scale.y == 0) return;
  if (!dragging_) {
    if (Vec2::distance(at, press_at_) <= drag_threshold * node->scale.y) return;
    // From here the press scrolls; lifting the pointer will click nothing.
    dragging_ = true;
    press_target_ = {};
  }
  view->scroll_by((last_at_.y - at.y) / node->scale.y);
  last_at_ = at;
}

void UiSystem::end_press(const std::vector<UiNode>& nodes, Vec2 at) {
  Entity* target = press_target_.get();
  press_target_ = {};
  press_view_ = {};
  dragging_ = false;
  if (!target || UiHit::handler_of(UiHit::topmost(nodes, at)) != target) return;
  if (UiHit::clickable(*target)) UiHit::click(*target);
}

void UiSystem::scroll_wheel(const std::vector<UiNode>& nodes, Vec2 at, float amount) {
  if (UiScrollView* view = UiHit::scroll_view_of(UiHit::topmost(nodes, at)))
    view->scroll_by(-amount * view->wheel_step);
}

Entity* UiSystem::shown_pressed(const std::vector<UiNode>& nodes) const {
  Entity* target = press_target_.get();
  if (!target || dragging_ || !Input::pointer_held()) return nullptr;
  return UiHit::handler_of(UiHit::topmost(nodes, Input::pointer_position())) == target ? target
                                                                                       : nullptr;
}

}  // namespace engine
