#pragma once
#include "platform/DrawList.h"
#include "platform/System.h"

namespace engine {

// Draws the world: the main camera's background, then every active, enabled sprite renderer
// as seen through that camera, in sorting order. Without a camera the world draws nothing.
// The user interface adds its commands after these, with a larger draw order.
class SpriteDrawSource final : public System, public DrawSource {
 public:
  static constexpr int kDrawOrder = 0;
  int draw_order() const override { return kDrawOrder; }
  void draw(World& world, DrawList& out) override;
  // The sprites and shapes of the "Over" layer, which the interface draws once it has drawn
  // the scene's own canvases.
  static void draw_over_interface(World& world, DrawList& out);
};

}  // namespace engine
