#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiCanvas.h"
#include "platform/UiRect.h"

namespace components {

// Fits the front screen to the window's shape. In portrait its two halves stack: `top` at
// the top edge and `bottom` at the bottom edge, so a taller phone leaves its spare room
// between them. In a landscape window they stand side by side, grown to use the height.
class WideLayout : public engine::Component {
 public:
  engine::Ref<engine::UiCanvas> canvas;
  engine::Ref<engine::UiRect> top;
  engine::Ref<engine::UiRect> bottom;

 protected:
  void on_enable() override { fit(); }
  void on_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace components
