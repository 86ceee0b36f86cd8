#pragma once
#include "platform/Component.h"

namespace engine {

class UiLayout;

// A vertical viewport over its child widgets: they are laid out in its rectangle, moved up
// by the scroll amount, and drawn and clicked only inside it. The content ends at the lowest
// bottom edge of its children, where a child with a grid reaches at least to its last row.
// The player scrolls it by dragging or with the wheel.
class UiScrollView : public Component {
 public:
  // Reference pixels scrolled per step of the wheel.
  float wheel_step = 120;

  // How far the content is moved up, in reference pixels.
  float scroll() const { return scroll_; }
  // Sets the scroll amount; values past the end of the content are pulled back at the next
  // layout.
  void set_scroll(float amount);
  // Moves the content up by `delta` (down when negative), within the content.
  void scroll_by(float delta);
  // The largest scroll amount the content allowed at the last layout.
  float max_scroll() const { return max_scroll_; }
  // The view's own height at the last layout, in reference pixels; 0 before the first.
  float height() const { return height_; }

 private:
  friend class UiLayout;
  float scroll_ = 0;
  float max_scroll_ = 0;
  float height_ = 0;
};

}  // namespace engine
