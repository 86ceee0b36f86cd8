/*
 * Keeps a clip's name and samples behind a shared pointer, with the samples either given up front
 * or made on first use.
 */
#include "platform/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, SoundSamples samples) : data_(std::make_shared<Data>()) {
  data_->name = std::move(name);
  data_->samples = std::move(samples);
  data_->made = true;
}

AudioClip::AudioClip(std::string name, std::function<SoundSamples()> make)
    : data_(std::make_shared<Data>()) {
  data_->name = std::move(name);
  data_->make = std::move(make);
}

const std::string& AudioClip::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

const SoundSamples& AudioClip::samples() const {
  static const SoundSamples none;
  if (!data_) return none;
  // Held while making, so two threads asking at once do not make the samples twice.
  const std::lock_guard hold(data_->lock);
  if (!data_->made) {
    data_->samples = data_->make();
    data_->made = true;
  }
  return data_->samples;
}

void AudioClip::let_go() const {
  // Samples given directly could not be made again, so they are kept.
  if (!data_ || !data_->make) return;
  const std::lock_guard hold(data_->lock);
  // Empties the very object samples() returned, so references taken earlier see it empty.
  data_->samples = SoundSamples();
  data_->made = false;
}

}  // namespace engine
