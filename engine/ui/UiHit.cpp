/*
 * Answers pointer questions from a finished layout pass, then by walking up the entity tree. A
 * point first finds the topmost widget; from there the nearest ancestor with a button, receiver or
 * scroll view takes the click or the scrolling. Disabled parts count as absent.
 */
#include "engine/ui/UiHit.h"

#include "engine/ui/UiPart.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiScrollView.h"

namespace engine {
namespace {

Entity* parent_of(const Entity& e) {
  Transform* up = e.transform().parent();
  return up ? &up->entity() : nullptr;
}

template <class Found>
Entity* nearest(Entity* from, Found found) {
  for (Entity* e = from; e; e = parent_of(*e)) {
    if (found(*e)) return e;
    // Tested after `found`, so a canvas entity can itself match, but nothing above it is reached.
    if (e->find<UiCanvas>()) break;
  }
  return nullptr;
}

}  // namespace

Entity* UiHit::topmost(const std::vector<UiNode>& nodes, Vec2 p) {
  // Nodes are stored back to front, so the reverse walk meets the frontmost first.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (it->hit(p)) return it->entity;
  return nullptr;
}

Entity* UiHit::handler_of(Entity* hit) {
  return nearest(
      hit, [](const Entity& e) { return ui_part<UiButton>(e) || ui_part<UiClickReceiver>(e); });
}

UiScrollView* UiHit::scroll_view_of(Entity* hit) {
  Entity* e = nearest(hit, [](const Entity& x) { return ui_part<UiScrollView>(x) != nullptr; });
  return e ? ui_part<UiScrollView>(*e) : nullptr;
}

const UiNode* UiHit::node_of(const std::vector<UiNode>& nodes, const Entity* e) {
  for (const UiNode& n : nodes)
    if (n.entity == e) return &n;
  return nullptr;
}

bool UiHit::clickable(const Entity& e) {
  if (!e.active_in_hierarchy()) return false;
  // An enabled button decides alone: while it is not interactable, a receiver on the same entity
  // does not make it clickable.
  if (const UiButton* button = ui_part<UiButton>(e)) return button->interactable;
  return ui_part<UiClickReceiver>(e) != nullptr;
}

void UiHit::click(Entity& e) {
  // Taken first: a listener may add components to the entity or destroy it.
  std::vector<Ref<Component>> parts;
  for (const auto& c : e.components())
    if (c->alive() && c->enabled() &&
        (dynamic_cast<UiButton*>(c.get()) || dynamic_cast<UiClickReceiver*>(c.get())))
      parts.push_back(make_ref(*c));
  for (const Ref<Component>& part : parts) {
    // An earlier part's listener may have destroyed this one, which leaves the reference empty.
    if (!part) continue;
    if (auto button = part.as<UiButton>()) button->run_listeners();
    if (auto receiver = part.as<UiClickReceiver>()) receiver->receive_click();
  }
}

}  // namespace engine
