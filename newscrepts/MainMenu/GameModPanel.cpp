/*
 * Reaches the level panel through the menu's controller; if either is absent, it logs an error and
 * changes nothing.
 */
#include "newscrepts/MainMenu/GameModPanel.h"

#include "advertising/Ads_Manager.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Level_Panel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "platform/Log.h"

namespace MainMenu {

void GameModPanel::OnClickButton(int mode) {
  const engine::Ref<UI_Manager> menu = UI_Manager::Instance();
  const engine::Ref<Level_Panel> levels = menu ? menu->levelsPanel1 : engine::Ref<Level_Panel>();
  if (!levels) {
    engine::Log::error(
        "GameModPanel found no level panel to show; the menu's UI_Manager needs one");
    return;
  }
  // The cast checks no range, so a button must pass a valid mode. Filling comes before showing, so
  // the panel opens with this mode's levels.
  levels->GameMode(static_cast<::GameMode>(mode));
  levels->Show1(true, nullptr);
  if (const engine::Ref<Ads_Manager> ads = Ads_Manager::instance()) ads->ShowInterstitialAds();
}

}  // namespace MainMenu
