#include "newscrepts/rateusPanel.h"

#include <string>

#include "newscrepts/SetBool.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/UrlOpener.h"
#include "settings/BuildSettings.h"

namespace {

// The first showing comes at a moment drawn from this span, both ends possible.
constexpr float kEarliestSeconds = 1.0f;
constexpr float kLatestSeconds = 60.0f;
constexpr float kLaterSeconds = 10.0f;

}  // namespace

void rateusPanel::on_start() {
  const engine::Ref<rateusPanel> self = engine::make_ref(*this);
  if (rateUsButton)
    rateUsButton->add_listener([self] {
      if (self) self->OnRateUsButtonClicked();
    });
  if (laterButton)
    laterButton->add_listener([self] {
      if (self) self->OnLaterButtonClicked();
    });
  if (SetBool::canShowPanel)
    run(ShowRateUsPanelRandomly(engine::Random::range(kEarliestSeconds, kLatestSeconds)));
}

void rateusPanel::OnRateUsButtonClicked() {
  engine::UrlOpener::of(world()).open(BuildSettings::current().store().own_page);
  SetShown(false);
  SetBool::canShowPanel = false;
}

void rateusPanel::OnLaterButtonClicked() {
  SetShown(false);
  if (SetBool::i <= 0) {
    engine::Log::info("value of i" + std::to_string(SetBool::i));
    run(ShowRateUsPanelLater());
    ++SetBool::i;
  } else {
    SetBool::canShowPanel = false;
  }
}

engine::Routine rateusPanel::ShowRateUsPanelRandomly(float seconds) {
  co_await engine::wait_seconds(seconds);
  // No second look at SetBool: only the prompt's own buttons close it, and they are hidden
  // until now.
  SetShown(true);
}

engine::Routine rateusPanel::ShowRateUsPanelLater() {
  co_await engine::wait_seconds(kLaterSeconds);
  if (SetBool::canShowPanel) SetShown(true);
}

void rateusPanel::SetShown(bool shown) {
  if (rateUsPanel) rateUsPanel->set_active(shown);
}
