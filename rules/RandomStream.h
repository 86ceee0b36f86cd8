#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace rules {

// Draws that come out the same on every platform. The raw numbers of std::mt19937_64 are
// fixed by the language; its distributions and std::shuffle are not, so a level file made
// with them on one library would differ on another.
class RandomStream {
 public:
  // A stream of its own for every (seed, index): the levels of a mode are drawn
  // independently, so one of them can be made again without drawing all before it.
  RandomStream(std::uint64_t seed, std::uint64_t index) : engine_(mix(mix(seed) ^ index)) {}

  // Uniform in 0 .. bound - 1, bound > 0. Draws past the last whole multiple of bound are
  // thrown back, so small values are not favoured.
  int below(int bound) {
    const auto n = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % n;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(draw % n);
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[below(i + 1)]);
    }
  }

 private:
  // A 64-bit finaliser, so that neighbouring seeds and indices start far apart.
  static std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  std::mt19937_64 engine_;
};

}  // namespace rules
