/*
 * Assembles the menu from separately built pieces and then ties them together by reference. The
 * canvas and the ButtonsManager come first because the front screen is built from both, and the
 * UI_Manager comes after the two panels it points to.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/menu/FrontScreen.h"
#include "content/menu/LevelPanel.h"
#include "content/menu/ModePanel.h"
#include "content/menu/SceneBackground.h"
#include "content/promo/Promotions.h"
#include "newscrepts/ButtonsManager.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "platform/UiCanvas.h"

namespace content {

void build_main_menu_scene(engine::World& world) {
  add_scene_background(world, "background_menu");
  ButtonsManager& buttons = world.create("ButtonsManager").add<ButtonsManager>();
  engine::Entity& canvas = world.create("Canvas");
  canvas.add<engine::UiCanvas>();

  build_front_screen(canvas, buttons);
  const ModePanelParts modes = build_mode_panel(canvas);
  buttons.diff = modes.mode_buttons;
  // The listener keeps a Ref and tests it at each press, so a press that comes after the manager
  // is gone does nothing.
  const engine::Ref<ButtonsManager> reveal = engine::make_ref(buttons);
  // Back on the front screen, its buttons pop in again.
  modes.back.add_listener([reveal] {
    if (reveal) reveal->mainAnim();
  });
  Level_Panel& levels = build_level_panel(canvas);

  auto& menu = world.create("UIManager").add<MainMenu::UI_Manager>();
  menu.levelsPanel1 = engine::make_ref(levels);
  menu.gameModePanel1 = engine::make_ref(modes.panel);
  add_promotions(canvas);
}

}  // namespace content
