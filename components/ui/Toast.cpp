/*
 * Shows a line of words and hides it when its time runs out: Show sets left_, and on_frame counts
 * it down.
 */
#include "components/ui/Toast.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace components {

void Toast::Say(engine::World& world, const std::string& text) {
  const engine::Ref<engine::Entity> holder = world.find(kName);
  const engine::Ref<Toast> toast = holder ? holder->get<Toast>() : engine::Ref<Toast>{};
  if (!toast) {
    engine::Log::error("This scene has no toast to say \"" + text + "\"");
    return;
  }
  toast->Show(text);
}

void Toast::Show(const std::string& text) {
  if (words) words->text = text;
  if (face) face->set_active(true);
  left_ = seconds;
}

void Toast::on_frame() {
  if (left_ <= 0) return;
  // Zero or less means idle, so the face is hidden once, on the frame that crosses zero.
  left_ -= engine::Time::unscaled_delta();
  if (left_ <= 0 && face) face->set_active(false);
}

}  // namespace components
