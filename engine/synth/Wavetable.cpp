/*
 * Adds sine harmonics into one cycle and scales it to a peak of 1, leaving an all-zero table
 * silent.
 */
#include "engine/synth/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Wavetable::Wavetable(const std::vector<float>& amplitudes) : table_(kSize + 1, 0.0f) {
  float peak = 0;
  for (int i = 0; i < kSize; ++i) {
    double v = 0;
    for (std::size_t h = 0; h < amplitudes.size(); ++h) {
      v += amplitudes[h] * std::sin(2.0 * std::numbers::pi * (h + 1) * i / kSize);
    }
    table_[i] = static_cast<float>(v);
    peak = std::max(peak, std::abs(table_[i]));
  }
  for (float& v : table_) v /= peak > 0 ? peak : 1.0f;
  // Lets at() read one entry past index 2047 without wrapping.
  table_[kSize] = table_[0];
}

}  // namespace engine
