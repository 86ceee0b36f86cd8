#include "platform/AnimationClip.h"

#include <string>

#include "base/Errors.h"

namespace engine {

AnimationClip::AnimationClip(float seconds, bool looping) : seconds_(seconds), looping_(looping) {
  // Normalized time is plays of the clip; a clip of no length would make it infinite at once.
  if (!(seconds > 0))
    throw GameError("An animation clip of " + std::to_string(seconds) +
                    " seconds cannot play; give it a length above 0");
}

AnimationClip& AnimationClip::scale(float time, Vec3 value, Easing curve) {
  scale_.add(time, value, curve);
  return *this;
}

AnimationClip& AnimationClip::alpha(float time, float value, Easing curve) {
  alpha_.add(time, value, curve);
  return *this;
}

AnimationClip& AnimationClip::offset(float time, Vec3 value, Easing curve) {
  offset_.add(time, value, curve);
  return *this;
}

}  // namespace engine
