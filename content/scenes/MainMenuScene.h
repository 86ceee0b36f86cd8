#pragma once
#include "platform/World.h"

namespace content {

// The menu scene "MainMenu": the backdrop, the front screen with the main buttons and the tip
// cards, the mode panel and the level panel, and the controllers that tie them together
// ("UIManager" with MainMenu::UI_Manager, "ButtonsManager").
void build_main_menu_scene(engine::World& world);

}  // namespace content
