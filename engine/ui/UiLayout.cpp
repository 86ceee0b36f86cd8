/*
 * Turns the widget trees under the canvases into screen positions. Each frame is derived from its
 * parent's: the rectangle is laid out in the parent's units, then maps and clips are carried down.
 * nodes() walks from the canvases downward and writes scroll limits back into the views, while
 * frame_of() climbs to the canvas and builds the frames on the way back, changing nothing. Both go
 * through child_frame, so they place a widget by the same rules.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/ui/UiPart.h"
#include "platform/AlphaGroup.h"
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
  if (ui_part<UiButton>(e) || ui_part<UiClickReceiver>(e) || ui_part<UiScrollView>(e)) return true;
  const UiImage* image = ui_part<UiImage>(e);
  return image && image->catches_clicks;
}

// The fade of `c` from its parent's: the same unless `c` holds a group of its own. Asking
// the groups up the whole chain for each widget of a long list would cost more than the
// rest of its layout.
float alpha_below(float parent_alpha, const Entity& c) {
  return c.find<AlphaGroup>() ? AlphaGroup::effective_alpha(c) : parent_alpha;
}

// A canvas below a canvas is a root of its own, drawn in its own turn.
bool is_child_widget(const Entity& c) {
  return c.alive() && c.active_self() && c.find<UiRect>() && !c.find<UiCanvas>();
}

// Calls `visit(child, index)` for each child widget of `e` in order, `index` counting the
// child widgets alone. No list is made: a long grid is walked several times a frame.
template <class Visit>
void for_each_child(const Entity& e, Visit visit) {
  int index = 0;
  for (const Transform* t : e.transform().children())
    if (Entity& c = t->entity(); is_child_widget(c)) visit(c, index++);
}

int child_count(const Entity& e) {
  int count = 0;
  for_each_child(e, [&count](const Entity&, int) { ++count; });
  return count;
}

// Where `child` comes among the child widgets of `parent`; past the last when it is none.
int index_among(const Entity& parent, const Entity& child) {
  if (!is_child_widget(child)) return child_count(parent);
  int index = 0;
  for (const Transform* t : parent.transform().children()) {
    const Entity& c = t->entity();
    if (&c == &child) break;
    if (is_child_widget(c)) ++index;
  }
  return index;
}

}  // namespace

std::vector<UiNode> UiLayout::nodes(World& world) {
  std::vector<UiNode> out;
  nodes(world, out);
  return out;
}

void UiLayout::nodes(World& world, std::vector<UiNode>& out) {
  std::vector<std::pair<Entity*, const UiCanvas*>> canvases;
  for (const auto& e : world.entities())
    if (const UiCanvas* c = ui_part<UiCanvas>(*e); c && e->alive() && e->active_in_hierarchy())
      canvases.emplace_back(e.get(), c);
  // Stable, so canvases of equal order keep the world's entity order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
  out.clear();
  for (const auto& [entity, canvas] : canvases) {
    const std::size_t first = out.size();
    visit(*entity, canvas_frame(*canvas), AlphaGroup::effective_alpha(*entity), out);
    // visit is not told the canvas, so its order is stamped on the nodes just added.
    for (std::size_t k = first; k < out.size(); ++k) out[k].canvas_order = canvas->order;
  }
}

std::optional<UiFrame> UiLayout::frame_of(const Entity& widget) {
  if (const UiCanvas* c = ui_part<UiCanvas>(widget)) return canvas_frame(*c);
  const Transform* up = widget.transform().parent();
  if (!widget.find<UiRect>() || !up) return std::nullopt;
  const Entity& parent = up->entity();
  // Recurses up to the canvas; an ancestor that is neither a canvas nor has a UiRect leaves the
  // widget without a frame.
  const std::optional<UiFrame> parent_frame = frame_of(parent);
  if (!parent_frame) return std::nullopt;
  return child_frame(*parent_frame, ui_part<UiGridLayout>(parent), widget,
                     index_among(parent, widget));
}

UiFrame UiLayout::canvas_frame(const UiCanvas& canvas) {
  const Vec2 size = canvas.size();
  const float k = canvas.scale();
  UiFrame f;
  f.rect = {0, 0, size.x, size.y};
  // Size times k gives back the screen: at k = 2 a screen 1920 pixels wide is 960 units wide.
  f.to_screen = f.inner = UiMap{{0, 0}, {k, k}};
  return f;
}

UiFrame UiLayout::child_frame(const UiFrame& parent, const UiGridLayout* grid, const Entity& child,
                              int index) {
  const UiRect& rect = *child.find<UiRect>();
  UiFrame f;
  // A grid overrides the child's own anchors, position and size; its pivot still serves for
  // scaling below.
  f.rect = grid ? grid->cell_rect(parent.rect, index) : rect.layout_in(parent.rect);
  // The pivot stays fixed under the child's scale: with pivot x 100 and scale 2, x 110 goes to 120
  // before the parent's map applies.
  f.to_screen = parent.inner.compose(UiMap::about(rect.pivot_point(f.rect), local_scale(child)));
  f.inner = f.to_screen;
  f.clip = f.child_clip = parent.child_clip;
  if (const UiScrollView* view = ui_part<UiScrollView>(child)) {
    // Content 500 units deep in a view 300 tall leaves room 200; content that fits leaves 0.
    f.scroll_room = std::max(0.0f, content_bottom(f, child) - (f.rect.y + f.rect.h));
    // Clamped here because the stored amount may still exceed the room: visit writes it back only
    // later, and frame_of not at all.
    const float amount = std::clamp(view->scroll(), 0.0f, f.scroll_room);
    // Only the children's map moves, so the view's own rectangle stays put while its content
    // shifts up.
    f.inner = f.to_screen.compose(UiMap::shift({0, -amount}));
    // Nested views narrow the clip step by step; the view itself keeps its parent's clip.
    f.child_clip = intersect(parent.child_clip, f.screen());
  }
  return f;
}

float UiLayout::content_bottom(const UiFrame& view, const Entity& view_entity) {
  const UiGridLayout* grid = ui_part<UiGridLayout>(view_entity);
  float bottom = grid ? grid->content_bottom(view.rect, child_count(view_entity)) : view.rect.y;
  for_each_child(view_entity, [&](const Entity& c, int i) {
    const UiRect& rect = *c.find<UiRect>();
    const ScreenRect r = grid ? grid->cell_rect(view.rect, i) : rect.layout_in(view.rect);
    float low = r.y + r.h;
    // A grid inside the view may run past its own rectangle, so its cells count too.
    if (const UiGridLayout* inner = ui_part<UiGridLayout>(c))
      low = std::max(low, inner->content_bottom(r, child_count(c)));
    const float pivot_y = rect.pivot_point(r).y;
    // Scales the depth about the pivot, as child_frame does: pivot 50, low 100 and scale 2 give
    // 150.
    bottom = std::max(bottom, pivot_y + local_scale(c).y * (low - pivot_y));
  });
  return bottom;
}

void UiLayout::visit(Entity& e, const UiFrame& frame, float alpha, std::vector<UiNode>& out) {
  // Added before the children, so they draw over it and are hit before it.
  out.push_back({&e, frame.screen(), frame.to_screen.scale, frame.clip, catches_pointer(e), alpha});
  if (UiScrollView* view = ui_part<UiScrollView>(e)) {
    view->max_scroll_ = frame.scroll_room;
    view->height_ = frame.rect.h;
    // Stores the limit child_frame already applied, so the next scroll_by starts from the amount
    // shown.
    view->scroll_ = std::min(view->scroll_, frame.scroll_room);
  }
  const UiGridLayout* grid = ui_part<UiGridLayout>(e);
  for_each_child(e, [&](Entity& c, int i) {
    visit(c, child_frame(frame, grid, c, i), alpha_below(alpha, c), out);
  });
}

}  // namespace engine
