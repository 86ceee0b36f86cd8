#pragma once
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace engine {

// The root of a screen-space user interface. Widgets below it are laid out in reference
// pixels of a portrait frame and drawn scaled to the window.
//
// Scale rule: the canvas takes the largest scale at which the whole reference frame still
// fits the screen, min(width / 1080, height / 1920). The canvas then spans the full screen
// in reference pixels, so it is exactly 1080x1920 in a portrait window of that shape and
// wider (or taller) otherwise; a widget anchored to an edge stays on that edge, and one
// anchored to the centre stays fully visible in portrait and landscape alike.
class UiCanvas : public Component {
 public:
  // The reference frame the layout is written for.
  Vec2 reference{1080, 1920};
  // Canvases are drawn in increasing order (ties in creation order); the highest one takes
  // clicks first. Panels that outlive scenes use a higher order than a scene's own canvas.
  int order = 0;

  // Screen pixels per reference pixel at the current screen size.
  float scale() const;
  // The whole screen in reference pixels.
  Vec2 size() const;
};

}  // namespace engine
