#include "content/panels/SharedPanels.h"

#include "content/panels/PausePanel.h"
#include "content/panels/PopUpPanel.h"
#include "platform/UiCanvas.h"

namespace content {

UIShared_Manager& build_shared_panels(engine::World& world) {
  engine::Entity& root = world.create("UIShared_Manager");
  root.add<engine::UiCanvas>().order = kSharedPanelsOrder;
  Pop_Panel& pop = build_pop_up_panel(root);
  Pause_Pan& pause = build_pause_panel(root);
  auto& holder = root.add<UIShared_Manager>();
  holder.popUpPanel = engine::make_ref(pop);
  holder.pausePanel = engine::make_ref(pause);
  return holder;
}

}  // namespace content
