#pragma once
#include <vector>

#include "newscrepts/MainMenu/GameModPanel.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"

namespace content {

struct ModePanelParts {
  MainMenu::GameModPanel& panel;
  // "EasyButton", "NormalButton", "HardButton", in mode order; each shows the player's
  // progress in "<name>Detail", or "Unavailable" when its level file could not be loaded.
  std::vector<engine::Ref<engine::Entity>> mode_buttons;
  engine::UiButton& back;
};

// The mode panel under `canvas`, hidden: "ModePanel", a card titled "Choose a mode" with one
// button per mode and the close control "ModeBackButton".
ModePanelParts build_mode_panel(engine::Entity& canvas);

}  // namespace content
