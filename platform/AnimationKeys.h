#pragma once
#include <algorithm>
#include <vector>

#include "platform/Ease.h"

namespace engine {

// The keyframes of one animated value. Each key's easing shapes the stretch that arrives at
// it; before the first key the value is the first key's, after the last key the last one's.
template <class T>
class AnimationKeys {
 public:
  struct Key {
    float time;
    T value;
    Easing curve;
  };

  // Adds a key, kept in time order (a key at the time of an existing one goes after it).
  void add(float time, T value, Easing curve) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, Key{time, value, curve ? curve : ease::linear});
  }

  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }

  // The value at `time`; only called when there is a key.
  T sample(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float p = b.curve((time - a.time) / (b.time - a.time));
    return a.value * (1 - p) + b.value * p;
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
