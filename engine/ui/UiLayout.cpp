#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/ui/UiPart.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiGridLayout.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiScrollView.h"
#include "platform/World.h"

namespace engine {
namespace {

Vec2 local_scale(const Entity& e) {
  const Vec3 s = e.transform().local_scale();
  return {s.x, s.y};
}

bool catches_pointer(const Entity& e) {
  if (ui_part<UiButton>(e) || ui_part<UiClickReceiver>(e) || ui_part<UiScrollView>(e))
    return true;
  const UiImage* image = ui_part<UiImage>(e);
  return image && image->catches_clicks;
}

}  // namespace

std::vector<UiNode> UiLayout::nodes(World& world) {
  std::vector<std::pair<Entity*, const UiCanvas*>> canvases;
  for (const auto& e : world.entities())
    if (e->alive() && e->active_in_hierarchy())
      if (const UiCanvas* c = ui_part<UiCanvas>(*e)) canvases.emplace_back(e.get(), c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
  std::vector<UiNode> out;
  for (const auto& [entity, canvas] : canvases) visit(*entity, canvas_frame(*canvas), out);
  return out;
}

std::optional<UiFrame> UiLayout::frame_of(const Entity& widget) {
  if (const UiCanvas* c = ui_part<UiCanvas>(widget)) return canvas_frame(*c);
  const Transform* up = widget.transform().parent();
  if (!widget.get<UiRect>() || !up) return std::nullopt;
  const Entity& parent = up->entity();
  const std::optional<UiFrame> parent_frame = frame_of(parent);
  if (!parent_frame) return std::nullopt;
  const auto siblings = children(parent);
  const auto at = std::find(siblings.begin(), siblings.end(), &widget);
  return child_frame(*parent_frame, parent, widget, static_cast<int>(at - siblings.begin()));
}

UiFrame UiLayout::canvas_frame(const UiCanvas& canvas) {
  const Vec2 size = canvas.size();
  const float k = canvas.scale();
  UiFrame f;
  f.rect = {0, 0, size.x, size.y};
  f.to_screen = f.inner = UiMap{{0, 0}, {k, k}};
  return f;
}

UiFrame UiLayout::child_frame(const UiFrame& parent, const Entity& parent_entity,
                              const Entity& child, int index) {
  const UiRect& rect = *child.get<UiRect>();
  const UiGridLayout* grid = ui_part<UiGridLayout>(parent_entity);
  UiFrame f;
  f.rect = grid ? grid->cell_rect(parent.rect, index) : rect.layout_in(parent.rect);
  f.to_screen = parent.inner.compose(UiMap::about(rect.pivot_point(f.rect), local_scale(child)));
  f.inner = f.to_screen;
  f.clip = f.child_clip = parent.child_clip;
  if (const UiScrollView* view = ui_part<UiScrollView>(child)) {
    f.scroll_room = std::max(0.0f, content_bottom(f, child) - (f.rect.y + f.rect.h));
    const float amount = std::clamp(view->scroll(), 0.0f, f.scroll_room);
    f.inner = f.to_screen.compose(UiMap::shift({0, -amount}));
    f.child_clip = intersect(parent.child_clip, f.screen());
  }
  return f;
}

float UiLayout::content_bottom(const UiFrame& view, const Entity& view_entity) {
  const UiGridLayout* grid = ui_part<UiGridLayout>(view_entity);
  const auto content = children(view_entity);
  float bottom = grid ? grid->content_bottom(view.rect, static_cast<int>(content.size()))
                      : view.rect.y;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const Entity& c = *content[i];
    const UiRect& rect = *c.get<UiRect>();
    const ScreenRect r =
        grid ? grid->cell_rect(view.rect, static_cast<int>(i)) : rect.layout_in(view.rect);
    float low = r.y + r.h;
    if (const UiGridLayout* inner = ui_part<UiGridLayout>(c))
      low = std::max(low, inner->content_bottom(r, static_cast<int>(children(c).size())));
    const float pivot_y = rect.pivot_point(r).y;
    bottom = std::max(bottom, pivot_y + local_scale(c).y * (low - pivot_y));
  }
  return bottom;
}

std::vector<Entity*> UiLayout::children(const Entity& e) {
  std::vector<Entity*> found;
  for (Transform* t : e.transform().children()) {
    Entity& c = t->entity();
    // A canvas below a canvas is a root of its own, drawn in its own turn.
    if (c.alive() && c.active_self() && c.get<UiRect>() && !c.get<UiCanvas>())
      found.push_back(&c);
  }
  return found;
}

void UiLayout::visit(Entity& e, const UiFrame& frame, std::vector<UiNode>& out) {
  out.push_back({&e, frame.screen(), frame.to_screen.scale, frame.clip, catches_pointer(e)});
  if (UiScrollView* view = ui_part<UiScrollView>(e)) {
    view->max_scroll_ = frame.scroll_room;
    view->scroll_ = std::min(view->scroll_, frame.scroll_room);
  }
  const auto content = children(e);
  for (std::size_t i = 0; i < content.size(); ++i)
    visit(*content[i], child_frame(frame, e, *content[i], static_cast<int>(i)), out);
}

}  // namespace engine
