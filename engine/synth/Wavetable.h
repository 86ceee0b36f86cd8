#pragma once
#include <vector>

namespace engine {

// One cycle of a waveform built from harmonics, read with linear interpolation: a cheap
// oscillator with no aliasing as long as its top harmonic stays under half the sample rate.
class Wavetable {
 public:
  // amplitudes[n] is the level of harmonic n + 1.
  explicit Wavetable(const std::vector<float>& amplitudes);

  // The value at `phase` in cycles, [0, 1).
  float at(float phase) const {
    const float x = phase * kSize;
    const int i = static_cast<int>(x);
    const float f = x - i;
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  static constexpr int kSize = 2048;
  std::vector<float> table_;  // kSize + 1 values; the last repeats the first
};

}  // namespace engine
