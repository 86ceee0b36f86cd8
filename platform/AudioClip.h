#pragma once
#include <memory>
#include <string>

#include "platform/SoundSamples.h"

namespace engine {

// A named sound. Copies share the samples, so a clip is cheap to hand around; a
// default-made clip is absent and plays nothing.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, SoundSamples samples);

  explicit operator bool() const { return data_ != nullptr; }
  // The name ("" when absent).
  const std::string& name() const;
  // The samples (none when absent).
  const SoundSamples& samples() const;
  double seconds() const { return samples().seconds(); }
  // Shared by every copy of this clip and gone with the last one; backends key caches on it.
  std::weak_ptr<const void> identity() const { return data_; }

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string name;
    SoundSamples samples;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace engine
