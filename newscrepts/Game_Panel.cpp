/*
 * Fills in the level display at start and turns button clicks into calls on the board, the scene
 * loader and the shared pause panel. The board is looked up afresh for each action and not kept as
 * a member. Restart depends on its order: clock, advertisement, dropping the saved board, then
 * loading the level again.
 */
#include "newscrepts/Game_Panel.h"

#include <string>

#include "advertising/Ads_Manager.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/ResumeStore.h"
#include "newscrepts/UIShared_Manager.h"
#include "newscrepts/uiloading.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

void Game_Panel::on_start() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) {
    engine::Log::error("Game_Panel found no board; the level number and tutorial stay hidden");
    return;
  }
  const std::int32_t no = board->Level().no;
  if (levText) levText->text = " LEVEL\n " + std::to_string(no);
  // Set both ways, so a hint left active in the scene is hidden on every level except 1.
  if (tutorial) tutorial->entity().set_active(no == 1);
}

void Game_Panel::OnClickUndo() {
  // With no board the click does nothing and logs nothing; redo behaves the same way.
  if (const engine::Ref<Level_Manager> board = Level_Manager::Instance()) board->OnClickUndo();
}

void Game_Panel::OnClickRedo() {
  if (const engine::Ref<Level_Manager> board = Level_Manager::Instance()) board->OnClickRedo();
}

void Game_Panel::Restart() {
  // The normal speed first: an interstitial stops the clock while it is on screen, and a
  // scale set after it would let the game run behind the ad.
  engine::Time::set_scale(1);
  // The advertisement is optional: with no ads manager the restart simply carries on.
  if (const engine::Ref<Ads_Manager> ads = Ads_Manager::instance()) ads->ShowInterstitialAds();
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) {
    engine::Log::error("Restart found no board to take the mode and level from");
    return;
  }
  // Beginning again means the board left part-way is not offered back.
  ResumeStore::Forget(board->GameMode(), board->Level().no);
  // The board's own mode and level go back into the record that LoadGame stores, so the scene is
  // built again for the same level.
  GameManager::LoadGame({board->GameMode(), board->Level()}, false, 2);
}

void Game_Panel::MenuClick() {
  const engine::Ref<Pause_Pan> pause = UIShared_Manager::PausePanel1();
  if (!pause) {
    engine::Log::error(
        "There is no pause panel to show; build the shared panels in the first scene");
    return;
  }
  pause->Show1(true, nullptr);
}

void Game_Panel::pausecall() {
  const engine::Ref<engine::Entity> holder = world().find("uimanager");
  // A missing entity and an entity without uiloading both end as an empty reference, so the one
  // test below covers the two cases.
  const engine::Ref<uiloading> reveal =
      holder ? holder->get<uiloading>() : engine::Ref<uiloading>{};
  if (!reveal) {
    engine::Log::error(
        "Game_Panel found no uiloading on \"uimanager\"; the pause buttons stay as they are");
    return;
  }
  reveal->Pause();
}
