/*
 * Places a rectangle from anchors given as fractions of the parent, a pivot, an offset, and a size
 * added to the anchored span; screen_rect asks UiLayout for the final place.
 */
#include "platform/UiRect.h"

#include "engine/ui/UiLayout.h"

namespace engine {

UiRect::UiRect(Vec2 anchor, Vec2 position_, Vec2 size_) { place(anchor, position_, size_); }

void UiRect::place(Vec2 anchor, Vec2 position_, Vec2 size_) {
  // Both anchors meet at one point, so the span is zero and size is the full size.
  anchor_min = anchor_max = pivot = anchor;
  position = position_;
  size = size_;
}

void UiRect::stretch(float inset) {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {0, 0};
  // Added to the parent's extent: inset 10 in a parent 200 wide leaves 180.
  size = {-2 * inset, -2 * inset};
}

ScreenRect UiRect::layout_in(const ScreenRect& parent) const {
  const Vec2 low{parent.x + anchor_min.x * parent.w, parent.y + anchor_min.y * parent.h};
  const Vec2 high{parent.x + anchor_max.x * parent.w, parent.y + anchor_max.y * parent.h};
  const float w = high.x - low.x + size.x;
  const float h = high.y - low.y + size.y;
  const Vec2 at{low.x + (high.x - low.x) * pivot.x + position.x,
                low.y + (high.y - low.y) * pivot.y + position.y};
  return {at.x - pivot.x * w, at.y - pivot.y * h, w, h};
}

Vec2 UiRect::pivot_point(const ScreenRect& own) const {
  return {own.x + pivot.x * own.w, own.y + pivot.y * own.h};
}

std::optional<ScreenRect> UiRect::screen_rect() const {
  if (auto frame = UiLayout::frame_of(entity())) return frame->screen();
  return std::nullopt;
}

}  // namespace engine
