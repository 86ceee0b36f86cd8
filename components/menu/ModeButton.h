#pragma once
#include "newscrepts/GameMode.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace components {

// Keeps a mode button honest about its mode: it shows the player's progress ("3 of 60 solved"), or,
// when the mode's level file could not be loaded, "Unavailable" on a button that no longer
// takes clicks.
class ModeButton : public engine::Component {
 public:
  GameMode mode = GameMode::Easy;
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiText> detail;

 protected:
  void on_enable() override { refresh(); }

 private:
  void refresh();
};

}  // namespace components
