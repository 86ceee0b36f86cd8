#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A clip in memory: signed 16-bit samples, channels interleaved (left, right, left, ...).
struct SoundSamples {
  int rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  // Samples per channel.
  std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

}  // namespace engine
