#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/VoiceMixer.h"
#include "platform/AudioClip.h"

namespace engine {

// Clips converted once to the device's sample rate and channel count (16-bit samples). A
// conversion is kept while its clip lives (or while it still sounds), so replaying a clip
// costs nothing.
class SdlClipCache {
 public:
  SdlClipCache(int rate, int channels) : rate_(rate), channels_(channels) {}

  // The converted samples of a clip, or nullptr when it cannot be played (logged once per
  // clip).
  VoiceMixer::Samples samples(const AudioClip& clip);
  // Forgets the conversions whose clips are gone and that no voice of `mixer` plays.
  void prune(const VoiceMixer& mixer);

 private:
  struct Entry {
    std::weak_ptr<const void> clip;
    VoiceMixer::Samples samples;
  };

  VoiceMixer::Samples convert(const AudioClip& clip) const;

  int rate_;
  int channels_;
  std::vector<Entry> entries_;
};

}  // namespace engine
