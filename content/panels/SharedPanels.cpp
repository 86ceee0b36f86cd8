#include "content/panels/SharedPanels.h"

#include "components/hud/KeyboardShortcuts.h"
#include "content/panels/PausePanel.h"
#include "content/panels/PopUpPanel.h"
#include "content/panels/SettingsPanel.h"
#include "platform/UiCanvas.h"

namespace content {

UIShared_Manager& build_shared_panels(engine::World& world) {
  engine::Entity& root = world.create("UIShared_Manager");
  root.add<engine::UiCanvas>().order = kSharedPanelsOrder;
  // Later panels draw over earlier ones: the settings open over the pause panel, the key card
  // over either, and the pop-up asks over all of them (reset progress asks from the settings).
  Pause_Pan& pause = build_pause_panel(root);
  Show_Hid& settings = build_settings_panel(root);
  Show_Hid& keys = build_keys_card(root);
  Pop_Panel& pop = build_pop_up_panel(root);
  auto& holder = root.add<UIShared_Manager>();
  holder.popUpPanel = engine::make_ref(pop);
  holder.pausePanel = engine::make_ref(pause);
  holder.settingsPanel = engine::make_ref(settings);
  holder.keysPanel = engine::make_ref(keys);
  root.add<components::KeyboardShortcuts>();
  return holder;
}

}  // namespace content
