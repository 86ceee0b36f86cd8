#include "newscrepts/MainMenu/MMenuPanel.h"

#include "newscrepts/MainMenu/GameModPanel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"
#include "settings/BuildSettings.h"

namespace MainMenu {
namespace {

constexpr float kCardSeconds = 2.0f;
// The rhythm walks five cards whatever the length of the list.
constexpr std::int32_t kCardsShown = 5;

}  // namespace

void MMenuPanel::_OnPlay() {
  const engine::Ref<UI_Manager> menu = UI_Manager::Instance();
  if (!menu || !menu->gameModePanel1) {
    engine::Log::error("MMenuPanel found no mode panel to show; the menu's UI_Manager needs one");
    return;
  }
  menu->gameModePanel1->Show1(true, nullptr);
}

void MMenuPanel::velkoraLink() {
  engine::UrlOpener::of(world()).open(BuildSettings::current().store().featured);
}

void MMenuPanel::on_start() { run(CardRhythm()); }

engine::Routine MMenuPanel::CardRhythm() {
  // Routines end with the component, so `this` outlives every step.
  for (;;) {
    co_await engine::wait_seconds(kCardSeconds);
    ShowCard();
  }
}

void MMenuPanel::ShowCard() {
  for (const engine::Ref<engine::Entity>& c : card)
    if (c) c->set_active(false);
  // With fewer than five cards some turns show none rather than stopping the rhythm.
  if (cardNo >= 0 && static_cast<std::size_t>(cardNo) < card.size() && card[cardNo])
    card[cardNo]->set_active(true);
  cardNo = cardNo + 1 >= kCardsShown ? 0 : cardNo + 1;
}

}  // namespace MainMenu
