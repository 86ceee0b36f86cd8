#pragma once
#include "engine/ui/UiNode.h"
#include "platform/DrawList.h"

namespace engine {

// Turns one widget into draw commands: its image, then its text.
class UiPainter {
 public:
  // `pressed`: the widget is the button held down under the pointer.
  static void paint(const UiNode& node, bool pressed, DrawList& out);
};

}  // namespace engine
