#pragma once
#include <cstdint>

namespace engine {

// The one seedable source of randomness, so a seeded run repeats exactly.
class Random {
 public:
  // Restarts the sequence from `seed`.
  static void seed(std::uint64_t seed);
  // An integer in [min, max); min when max <= min.
  static int range(int min, int max);
  // A float in [min, max], both ends included.
  static float range(float min, float max);
  // A float in [0, 1].
  static float value();
};

}  // namespace engine
