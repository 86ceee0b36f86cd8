#pragma once
#include "newscrepts/TileUI.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace components {

// Draws the eye to the level the player is up to: the open, unfinished tile breathes gently;
// every other tile keeps its size.
class OpenTilePulse : public engine::Component {
 public:
  engine::Ref<TileUI> tile;

 protected:
  void on_frame() override;
};

}  // namespace components
