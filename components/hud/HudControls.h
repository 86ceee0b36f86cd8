#pragma once
#include "components/hud/HudMetrics.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"

namespace components {

// Keeps the heads-up display in step with the board and the window. Undo is offered only
// while there is a pour to take back, redo while there is one to pour again, the hint while
// the level is played, the extra bottle only until it stands on the board. In
// a landscape window, where a reference pixel is smallest on the screen and the board leaves
// room above and below, the bars are drawn larger; the tutorial line sits between the bottom
// bar's buttons where the window is wide enough and just above the bar where it is not.
// It sits on the canvas entity.
class HudControls : public engine::Component {
 public:
  engine::Ref<engine::UiButton> undo;
  engine::Ref<engine::UiButton> redo;
  engine::Ref<engine::UiButton> hint;
  engine::Ref<engine::UiButton> extraBottle;
  HudMetrics metrics;
  // Bars that span the canvas less `metrics.edge` on either side.
  engine::Ref<engine::UiRect> topBar;
  engine::Ref<engine::UiRect> bottomBar;
  engine::Ref<engine::UiRect> tutorial;
  float landscapeScale = 1.4f;
  // The tutorial's width in portrait; in the bottom bar it may take up to twice as much.
  float tutorialWidth = 960;
  // The width both bottom buttons take with their margins.
  float bottomButtonsWidth = 0;

 protected:
  void on_start() override { Refresh(); }
  void on_frame() override { Refresh(); }

 private:
  void Refresh();
  void Fit(float canvasWidth, float canvasHeight);
};

}  // namespace components
