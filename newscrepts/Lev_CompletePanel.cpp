/*
 * Handles the completion panel's message and its ways onward. Continuing is left to
 * Game::UI_Manager, which picks the next level, while the menu control loads its scene directly.
 * The rewarded way loads nothing here: it raises the static checknext flag, which outlives the
 * panel object and is therefore cleared when the panel is destroyed.
 */
#include "newscrepts/Lev_CompletePanel.h"

#include "advertising/Ads_Manager.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Linq_Extensions.h"
#include "newscrepts/uiComplete.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/World.h"

void Lev_CompletePanel::_ClickContinue() {
  const engine::Ref<Game::UI_Manager> screens = Game::UI_Manager::Instance();
  if (!screens) {
    engine::Log::error("Continue found no Game::UI_Manager on \"Canvas\" to load the next level");
    return;
  }
  screens->LoadNextLevel();
}

void Lev_CompletePanel::rewardad() {
  if (const engine::Ref<Ads_Manager> ads = Ads_Manager::instance()) ads->ShowRewardedAds();
  checknext = true;
}

void Lev_CompletePanel::_OnClickMM() {
  engine::Log::info("mainmenu clicked");
  GameManager::LoadScene("MainMenu", true, 5);
}

void Lev_CompletePanel::OnnnShowCompleted() {
  if (tos_txt) {
    // GetRandom is called only on a list that holds something; with an empty list the text already
    // in place is kept and still shown.
    if (tos.empty())
      engine::Log::error("Lev_CompletePanel has no messages in tos; the message stays as it was");
    else
      tos_txt->text = Linq_Extensions::GetRandom(tos);
    // Activated after the text is chosen, so the message first appears with its final wording.
    tos_txt->entity().set_active(true);
  }
  const engine::Ref<engine::Entity> reveal = world().find("uiComplete");
  const engine::Ref<uiComplete> buttons =
      reveal ? reveal->get<uiComplete>() : engine::Ref<uiComplete>{};
  // The message is already up by this point, so a missing uiComplete costs only the buttons'
  // reveal.
  if (!buttons) {
    engine::Log::error(
        "The completion panel found no uiComplete on \"uiComplete\"; its buttons stay as they are");
    return;
  }
  buttons->Complete();
}

void Lev_CompletePanel::on_destroy() {
  // A rewarded continue that was never earned must not carry over: a reward earned in the
  // next level (for its extra bottle) would otherwise skip that level unplayed.
  checknext = false;
}
