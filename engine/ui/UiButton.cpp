#include "platform/UiButton.h"

#include "engine/core/Guarded.h"
#include "platform/Entity.h"

namespace engine {

void UiButton::add_listener(Listener listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void UiButton::remove_all_listeners() { listeners_.clear(); }

void UiButton::run_listeners() {
  // A listener may rebuild the list (a pop-up re-applying its buttons) or destroy the
  // button; the copy keeps this click's listeners alive until they have all run.
  const std::vector<Listener> now = listeners_;
  const std::string what = "A click listener of '" + entity().name() + "'";
  for (const Listener& listener : now) guarded(what, listener);
}

Color UiButton::tint(bool pressed) const {
  if (!interactable) return disabled_tint;
  return pressed ? pressed_tint : normal_tint;
}

}  // namespace engine
