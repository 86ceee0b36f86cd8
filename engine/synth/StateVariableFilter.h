#pragma once
#include <cmath>
#include <numbers>

namespace engine {

// A resonant two-pole filter that gives low-, band- and high-pass at once; stable when its
// frequency changes from sample to sample, which the pouring sound's sweeping needs.
class StateVariableFilter {
 public:
  struct Out {
    float low, band, high;
  };

  StateVariableFilter(float hz, float q) { tune(hz, q); }

  void tune(float hz, float q) {
    g_ = std::tan(std::numbers::pi_v<float> * std::min(hz, 20000.0f) / 44100.0f);
    k_ = 1.0f / q;
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  }

  Out step(float x) {
    const float v3 = x - s2_;
    const float v1 = a1_ * (s1_ + g_ * v3);
    const float v2 = s2_ + g_ * v1;
    s1_ = 2 * v1 - s1_;
    s2_ = 2 * v2 - s2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  float g_ = 0, k_ = 1, a1_ = 1;
  float s1_ = 0, s2_ = 0;
};

}  // namespace engine
