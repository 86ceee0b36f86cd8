/*
 * Advances the registered animators in the order they were added, by real or game time as each one
 * asks, after dropping empty references so that the loop can follow every one left.
 */
#include "engine/anim/AnimatorSystem.h"

#include <memory>

#include "platform/Time.h"
#include "platform/World.h"

namespace engine {

AnimatorSystem& AnimatorSystem::of(World& world) {
  if (auto* s = world.system<AnimatorSystem>()) return *s;
  return world.add_system(std::make_unique<AnimatorSystem>());
}

void AnimatorSystem::add(Animator& animator) { animators_.push_back(make_ref(animator)); }

void AnimatorSystem::late(World&) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  for (const Ref<Animator>& a : animators_)
    if (a->active_and_enabled())
      a->advance(a->unscaled_time() ? Time::unscaled_delta() : Time::delta());
}

}  // namespace engine
