#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiCanvas.h"
#include "platform/UiGridLayout.h"
#include "platform/UiRect.h"

namespace components {

// Widens the level panel's card in a landscape window and gives its grid as many columns as
// fit (four in portrait, up to `most`). It lives on the canvas, so the grid has its final
// columns before the panel is first filled and shown.
class WideGrid : public engine::Component {
 public:
  engine::Ref<engine::UiCanvas> canvas;
  engine::Ref<engine::UiRect> card;
  engine::Ref<engine::UiGridLayout> grid;
  // What the card needs beside the grid's cells: its margins and the scroll view's edges.
  float frame = 152;
  int fewest = 4;
  int most = 8;

 protected:
  void on_enable() override { fit(); }
  void on_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace components
