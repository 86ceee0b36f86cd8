#pragma once
#include "platform/AnimationKeys.h"
#include "platform/Ease.h"
#include "platform/Vec3.h"

namespace engine {

// An animation built in code: keyframes for an entity's local scale, its opacity (through an
// AlphaGroup) and an offset added to its local position. Values without keys are left alone.
//
//   AnimationClip pop(0.3f);
//   pop.scale(0, {0, 0, 0}).scale(0.3f, {1, 1, 1}, ease::out_quad).alpha(0, 0).alpha(0.2f, 1);
class AnimationClip {
 public:
  // `seconds` is one play of the clip; it must be above 0 (GameError otherwise).
  explicit AnimationClip(float seconds, bool looping = false);

  AnimationClip& scale(float time, Vec3 value, Easing curve = ease::linear);
  AnimationClip& alpha(float time, float value, Easing curve = ease::linear);
  // An offset from wherever the entity's local position is otherwise put.
  AnimationClip& offset(float time, Vec3 value, Easing curve = ease::linear);

  float seconds() const { return seconds_; }
  // A looping clip starts over after each play; a one-shot clip holds its last pose.
  bool looping() const { return looping_; }

  const AnimationKeys<Vec3>& scale_keys() const { return scale_; }
  const AnimationKeys<float>& alpha_keys() const { return alpha_; }
  const AnimationKeys<Vec3>& offset_keys() const { return offset_; }

 private:
  float seconds_;
  bool looping_;
  AnimationKeys<Vec3> scale_;
  AnimationKeys<float> alpha_;
  AnimationKeys<Vec3> offset_;
};

}  // namespace engine
