#include "newscrepts/StaggeredReveal.h"

#include "platform/Ease.h"
#include "platform/Tween.h"
#include "platform/World.h"

engine::Routine StaggeredReveal::Run(std::vector<engine::Ref<engine::Entity>> group,
                                     float end_scale, float seconds) {
  const std::uint64_t mine = ++latest_;
  for (const engine::TweenId id : growing_)
    engine::TweenSystem::of(engine::World::current()).stop(id);
  growing_.clear();
  for (const engine::Ref<engine::Entity>& e : group)
    if (e) e->transform().set_local_scale({0, 0, 0});
  for (const engine::Ref<engine::Entity>& e : group) {
    if (mine != latest_) co_return;
    if (!e) continue;
    growing_.push_back(engine::Tween::scale(*e, {end_scale, end_scale, end_scale}, seconds)
                           .easing(engine::ease::out_bounce)
                           .unscaled()
                           .start());
    co_await engine::wait_unscaled_seconds(kGap);
  }
}
