#pragma once
#include <future>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace components {

// Hands a clip that is still being synthesised to the audio source on its entity once it is
// ready, and starts it if the source was meant to be playing by then.
class ClipArrival : public engine::Component {
 public:
  explicit ClipArrival(std::shared_future<engine::AudioClip> clip) : clip_(std::move(clip)) {}

 protected:
  void on_frame() override;

 private:
  std::shared_future<engine::AudioClip> clip_;
};

}  // namespace components
