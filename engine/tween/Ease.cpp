#include "platform/Ease.h"

#include <algorithm>

namespace engine::ease {

float linear(float t) { return t; }

float in_quad(float t) { return t * t; }

float out_quad(float t) { return t * (2 - t); }

float in_out_quad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

float out_bounce(float t) {
  // Four parabolic hops whose peaks touch 1; each hop is a quarter as high as the one before.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float k = 7.5625f;
  constexpr float w = 2.75f;
  float v;
  if (t < 1 / w) {
    v = k * t * t;
  } else if (t < 2 / w) {
    t -= 1.5f / w;
    v = k * t * t + 0.75f;
  } else if (t < 2.5f / w) {
    t -= 2.25f / w;
    v = k * t * t + 0.9375f;
  } else {
    t -= 2.625f / w;
    v = k * t * t + 0.984375f;
  }
  // The peaks touch 1 exactly on paper; rounding must not carry a scale past its target.
  return std::min(v, 1.0f);
}

}  // namespace engine::ease
