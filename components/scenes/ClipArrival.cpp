#include "components/scenes/ClipArrival.h"

#include <chrono>

#include "platform/AudioSource.h"
#include "platform/Entity.h"
#include "platform/World.h"

namespace components {

void ClipArrival::on_frame() {
  if (clip_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  if (auto source = entity().get<engine::AudioSource>()) {
    source->set_clip(clip_.get());
    // Switched-off music keeps its clip for later; switched-on music starts now.
    if (source->active_and_enabled() && source->play_on_enable()) source->play();
  }
  world().destroy(*this);
}

}  // namespace components
