#include "platform/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, SoundSamples samples)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(samples)})) {}

const std::string& AudioClip::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

const SoundSamples& AudioClip::samples() const {
  static const SoundSamples none;
  return data_ ? data_->samples : none;
}

}  // namespace engine
