#pragma once
#include <functional>

#include "platform/Ease.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

namespace engine {

class Entity;
struct TweenId;

// A change of one entity over a duration of scaled game time, built as a value and then
// started:
//
//   Tween::scale(button, {1, 1, 1}, 1.0f).easing(ease::out_bounce).start();
//
// A started tween belongs to the world's TweenSystem, not to whoever started it: it runs on
// when the starting component is disabled or destroyed, and it ends quietly (no completion)
// once its target entity is destroyed.
class Tween {
 public:
  // Applies eased progress (0 at the start, 1 at the end) to the live target.
  using Apply = std::function<void(Entity& target, float progress)>;
  // Runs when the tween starts; reads the target's starting values and returns the Apply.
  using Begin = std::function<Apply(Entity& target)>;

  Tween(Entity& target, float seconds, Begin begin);

  // Scales the target's local scale from its value at start to `to`.
  static Tween scale(Entity& target, Vec3 to, float seconds);

  // Replaces the easing curve (linear unless set).
  Tween& easing(Easing curve);
  // Runs once after the end value has been applied; not when stopped or the target is gone.
  Tween& on_complete(std::function<void()> done);
  // Runs on unscaled time, so it moves while the game clock is stopped (a paused game's
  // interface).
  Tween& unscaled(bool on = true);
  // Starts it on the target's world; the first change comes in the next frame.
  TweenId start() const;

  float seconds() const { return seconds_; }
  Easing curve() const { return curve_; }
  const Ref<Entity>& target() const { return target_; }
  const Begin& begin() const { return begin_; }
  const std::function<void()>& completion() const { return done_; }
  bool uses_unscaled_time() const { return unscaled_; }

 private:
  Ref<Entity> target_;
  float seconds_;
  Begin begin_;
  Easing curve_ = ease::linear;
  std::function<void()> done_;
  bool unscaled_ = false;
};

}  // namespace engine
