#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"

namespace content {

// Keeps the heads-up display in step with the board and the window: undo is offered only
// while there is a pour to take back, the extra bottle only until it stands on the board, and
// the tutorial line sits between the bottom bar's buttons where the window is wide enough
// (landscape) and just above the bar where it is not.
// It sits on the canvas entity.
class HudControls : public engine::Component {
 public:
  engine::Ref<engine::UiButton> undo;
  engine::Ref<engine::UiButton> extraBottle;
  engine::Ref<engine::UiRect> tutorial;
  // Reference pixels the bottom bar's two buttons leave free between them when it is wide
  // enough for the tutorial to stand there.
  float tutorialWidth = 960;
  // The width both bottom buttons take with their margins.
  float bottomButtonsWidth = 0;

 protected:
  void on_start() override { Refresh(); }
  void on_frame() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace content
