#include "platform/Random.h"

namespace engine {
namespace {

// splitmix64: tiny, fast and identical on every platform, unlike the standard
// distributions whose output differs between library versions.
struct Source {
  std::uint64_t state = 0x5eed5eed5eedULL;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

Source& source() {
  static Source s;
  return s;
}

}  // namespace

void Random::seed(std::uint64_t seed) { source().state = seed; }

int Random::range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(source().next() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(source().next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
