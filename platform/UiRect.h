#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace engine {

// Where a widget sits inside its parent widget (or the canvas), in reference pixels with the
// origin at the parent's top-left corner and y down.
//
// The anchors are two points of the parent, as fractions of its size ((0, 0) top-left,
// (1, 1) bottom-right). The widget's size is the distance between them plus `size`, so equal
// anchors give a fixed size and anchors (0, 0)-(1, 1) stretch with the parent (a negative
// `size` then insets it). The pivot is the widget's own fixed point, as a fraction of its
// size; it lands `position` away from the point the pivot picks between the anchors.
//
// Every entity between a widget and its canvas must carry a UiRect too; an entity without
// one cuts its subtree off the interface. The entity's local scale (x, y) scales the widget
// and its children about the pivot (the staggered reveals grow buttons from zero); its
// transform position and rotation play no part.
class UiRect : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};

  UiRect() = default;
  UiRect(Vec2 anchor, Vec2 position, Vec2 size);

  // A fixed-size widget whose pivot is also its anchor: anchor (1, 0) puts its top-right
  // corner `position` away from the parent's top-right corner.
  void place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent, leaving `inset` reference pixels free on every side.
  void stretch(float inset = 0);

  // The rectangle inside a parent rectangle given in the same units.
  ScreenRect layout_in(const ScreenRect& parent) const;
  // The pivot's point when the widget occupies `own`.
  Vec2 pivot_point(const ScreenRect& own) const;

  // Where the widget is on the screen now, in pixels; empty when no canvas is above it.
  std::optional<ScreenRect> screen_rect() const;
};

}  // namespace engine
