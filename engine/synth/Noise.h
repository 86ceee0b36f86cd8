#pragma once
#include <cstdint>

namespace engine {

// White noise and random choices from a fixed seed, so a clip comes out the same every time
// and does not disturb the game's own random sequence.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  // A value in [-1, 1).
  float next() { return static_cast<float>(bits() >> 8) / 8388608.0f - 1.0f; }
  // A value in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }
  // An integer in [0, n).
  int below(int n) { return static_cast<int>(bits() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t bits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  std::uint32_t state_;
};

}  // namespace engine
