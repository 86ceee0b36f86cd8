/*
 * Describes a timed change to an entity, which runs only once start() hands it to the world's
 * TweenSystem.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/Entity.h"
#include "platform/TweenSystem.h"

namespace engine {

Tween::Tween(Entity& target, float seconds, Begin begin)
    : target_(target.ref()), seconds_(std::max(0.0f, seconds)), begin_(std::move(begin)) {}

Tween Tween::scale(Entity& target, Vec3 to, float seconds) {
  return Tween(target, seconds, [to](Entity& e) -> Apply {
    // Read when the tween starts, not when it is built, so it begins from the scale the entity has
    // by then.
    const Vec3 from = e.transform().local_scale();
    return [from, to](Entity& t, float p) {
      // Written so that progress 1 lands on `to` exactly, with no rounding left over.
      t.transform().set_local_scale(from * (1 - p) + to * p);
    };
  });
}

Tween& Tween::easing(Easing curve) {
  // TweenSystem calls the curve without checking it, so an empty one becomes linear.
  curve_ = curve ? curve : ease::linear;
  return *this;
}

Tween& Tween::on_complete(std::function<void()> done) {
  done_ = std::move(done);
  return *this;
}

Tween& Tween::unscaled(bool on) {
  unscaled_ = on;
  return *this;
}

TweenId Tween::start() const {
  Entity* e = target_.get();
  if (!e) return {};
  return TweenSystem::of(e->world()).start(*this);
}

}  // namespace engine
