/*
 * Routes four button clicks through one handler that opens a store page, then shows the next
 * button in the ring. An empty button reference is skipped both when wiring and when showing.
 */
#include "newscrepts/buttoManager.h"

#include <cstddef>

#include "platform/Entity.h"
#include "platform/UrlOpener.h"
#include "settings/BuildSettings.h"

void buttoManager::on_start() {
  SetShown(button1, true);
  SetShown(button4, false);
  SetShown(button2, false);
  SetShown(button3, false);

  const engine::Ref<buttoManager> self = engine::make_ref(*this);
  const auto bind = [&self](const engine::Ref<engine::UiButton>& button,
                            void (buttoManager::*click)()) {
    if (!button) return;
    // The captured reference is tested at click time, because the listener may outlive this
    // component.
    button->add_listener([self, click] {
      if (self) ((*self).*click)();
    });
  };
  bind(button1, &buttoManager::OnButton1Click);
  bind(button2, &buttoManager::OnButton2Click);
  bind(button3, &buttoManager::OnButton3Click);
  bind(button4, &buttoManager::OnButton4Click);
}

void buttoManager::OnButtonClick(int k) {
  const std::size_t game = static_cast<std::size_t>(k - 1);
  engine::UrlOpener::of(world()).open(BuildSettings::current().store().promoted.at(game));
  const auto all = buttons();
  // With k = 4, game is 3 and (3 + 1) % 4 = 0, so button1 shows again.
  const std::size_t next = (game + 1) % all.size();
  for (std::size_t b = 0; b < all.size(); ++b) SetShown(all[b], b == next);
}

void buttoManager::SetShown(const engine::Ref<engine::UiButton>& button, bool shown) {
  if (button) button->entity().set_active(shown);
}
