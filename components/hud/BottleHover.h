#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

namespace components {

// A soft light behind the bottle under the mouse pointer, so a desktop player sees which
// bottle a click will take. Nothing shows over a button or while a panel covers the board.
class BottleHover : public engine::Component {
 public:
  // The light, drawn just behind the glass; hidden when no bottle is under the pointer.
  engine::Ref<engine::SpriteRenderer> glow;

 protected:
  void on_frame() override;
};

}  // namespace components
