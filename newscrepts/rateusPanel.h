#pragma once
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/UiButton.h"

// The rate-us prompt. When it comes into play, and while the run still allows it (SetBool),
// it shows the prompt at a random moment; "Rate" opens the game's own store page, "Later"
// brings the prompt back once, 10 seconds on. Its waits end with its entity, so leaving the
// scene cancels a showing still to come.
class rateusPanel : public engine::Component {
 public:
  // Set in the scene. The prompt starts hidden; it is shown and hidden by activating it, so
  // this component belongs on an entity that stays active, not on the prompt itself.
  engine::Ref<engine::Entity> rateUsPanel;
  engine::Ref<engine::UiButton> rateUsButton;
  engine::Ref<engine::UiButton> laterButton;

  // Opens the game's own store page and closes the prompt for the rest of the run.
  void OnRateUsButtonClicked();
  // Hides the prompt; the first time it comes back 10 seconds later, the second time it is
  // closed for the rest of the run.
  void OnLaterButtonClicked();

 protected:
  void on_start() override;

 private:
  engine::Routine ShowRateUsPanelRandomly(float seconds);
  engine::Routine ShowRateUsPanelLater();
  void SetShown(bool shown);
};
