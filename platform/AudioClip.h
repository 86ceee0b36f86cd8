#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/SoundSamples.h"

namespace engine {

// A named sound. Copies share the samples, so a clip is cheap to hand around; a
// default-made clip is absent and plays nothing.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, SoundSamples samples);
  // A clip whose samples are made when first asked for, and again after let_go(): a long
  // clip nobody plays then costs no memory. `make` must give the same samples every time.
  AudioClip(std::string name, std::function<SoundSamples()> make);

  explicit operator bool() const { return data_ != nullptr; }
  // The name ("" when absent).
  const std::string& name() const;
  // The samples (none when absent). Valid until let_go().
  const SoundSamples& samples() const;
  double seconds() const { return samples().seconds(); }
  // Frees the samples when they can be made again, for a backend that keeps its own copy;
  // a clip made from samples keeps them.
  void let_go() const;
  // Shared by every copy of this clip and gone with the last one; backends key caches on it.
  std::weak_ptr<const void> identity() const { return data_; }

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string name;
    std::function<SoundSamples()> make;
    // Made on the first ask from whichever thread asks.
    std::mutex lock;
    bool made = false;
    SoundSamples samples;
  };
  std::shared_ptr<Data> data_;
};

}  // namespace engine
