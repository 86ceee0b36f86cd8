#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Loudness over a note's life: a rise, a fall to a held level, and a release once the note
// is let go. Times in seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.1f;

  // Level at time t of a note held for `held` seconds.
  float level(float t, float held) const {
    if (t < 0) return 0;
    const float at_release = holding(std::min(t, held));
    if (t <= held) return at_release;
    return release > 0 ? at_release * std::max(0.0f, 1.0f - (t - held) / release) : 0.0f;
  }
  float length(float held) const { return held + release; }

 private:
  float holding(float t) const {
    if (t < attack) {
      // A curved rise sounds softer than a straight ramp.
      const float x = t / attack;
      return x * x * (3 - 2 * x);
    }
    return sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4f));
  }
};

}  // namespace engine
