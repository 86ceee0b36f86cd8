#pragma once
#include <optional>

#include "engine/ui/UiGeometry.h"

namespace engine {

// Where one widget is during a layout: its rectangle and the maps that take it, and its
// children, to the screen.
struct UiFrame {
  // In the layout space of its parent (the parent's own rectangle's units), reference pixels.
  ScreenRect rect;
  // From that space, with the widget's own scale, to screen pixels.
  UiMap to_screen;
  // From the space its children are laid out in (scrolling included) to screen pixels.
  UiMap inner;
  // What the widget itself, and what its children, may draw into and be clicked within.
  std::optional<ScreenRect> clip;
  std::optional<ScreenRect> child_clip;
  // For a scroll view: how far its content can move up.
  float scroll_room = 0;

  ScreenRect screen() const { return to_screen.apply(rect); }
};

}  // namespace engine
