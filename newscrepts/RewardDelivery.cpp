#include "newscrepts/RewardDelivery.h"

#include "advertising/Ads_Manager.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/Level_Manager.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/World.h"

void RewardDelivery::Connect() {
  Ads_Manager::RewardHook = &Deliver;
  Level_Manager::ShowRewardedAdsHook = [] {
    if (const auto ads = Ads_Manager::instance()) ads->ShowRewardedAds();
  };
}

void RewardDelivery::Deliver(engine::World& world) {
  // A flag is cleared only once its action has been carried out; a reward that finds no
  // game screen or no board leaves its action owed to the next one.
  if (Lev_CompletePanel::checknext) {
    const engine::Ref<engine::Entity> canvas = world.find("Canvas");
    if (const auto screen =
            canvas ? canvas->get<Game::UI_Manager>() : engine::Ref<Game::UI_Manager>{}) {
      screen->LoadNextLevel();
      Lev_CompletePanel::checknext = false;
    } else {
      engine::Log::info(
          "The next level stays owed: no \"Canvas\" with the game screen in this scene");
    }
  }
  if (Level_Manager::addbottlecheck) {
    const engine::Ref<engine::Entity> holder = world.find("LevelManager");
    if (const auto board = holder ? holder->get<Level_Manager>() : engine::Ref<Level_Manager>{}) {
      board->addbottle();
      Level_Manager::addbottlecheck = false;
    } else {
      engine::Log::info(
          "The extra bottle stays owed: no \"LevelManager\" with a board in this scene");
    }
  }
}
