/*
 * Runs a reveal as a coroutine: it puts the live entities into their hidden start, then starts one
 * tween for each with a pause after it. Calls share latest_ and growing_, through which a new run
 * stops the older run's tweens and makes its number stale.
 */
#include "newscrepts/StaggeredReveal.h"

#include "newscrepts/PlayerSettings.h"
#include "platform/AlphaGroup.h"
#include "platform/Ease.h"
#include "platform/Tween.h"
#include "platform/World.h"

// `group` is taken by value because the coroutine must own the list across its pauses.
engine::Routine StaggeredReveal::Run(std::vector<engine::Ref<engine::Entity>> group,
                                     float end_scale, float seconds) {
  const std::uint64_t mine = ++latest_;
  for (const engine::TweenId id : growing_)
    engine::TweenSystem::of(engine::World::current()).stop(id);
  growing_.clear();
  // Read once: a reveal does not change its manner halfway.
  const bool fade = PlayerSettings::IsOn(PlayerSettings::Toggle::ReducedMotion);
  for (const engine::Ref<engine::Entity>& e : group) {
    if (!e) continue;
    if (fade) {
      e->transform().set_local_scale({end_scale, end_scale, end_scale});
      Opacity(*e).set_alpha(0);
    } else {
      e->transform().set_local_scale({0, 0, 0});
      // A fade the switch left unfinished must not keep the button see-through.
      if (const engine::Ref<engine::AlphaGroup> seen = e->get<engine::AlphaGroup>())
        seen->set_alpha(1);
    }
  }
  for (const engine::Ref<engine::Entity>& e : group) {
    // Tested after every pause, before the next tween starts: a run holding 4 ends here once a
    // newer one has raised latest_ to 5.
    if (mine != latest_) co_return;
    if (!e) continue;
    growing_.push_back((fade ? FadeIn(*e, seconds)
                             : engine::Tween::scale(*e, {end_scale, end_scale, end_scale}, seconds)
                                   .easing(engine::ease::out_bounce))
                           .unscaled()
                           .start());
    co_await engine::wait_unscaled_seconds(kGap);
  }
}

engine::AlphaGroup& StaggeredReveal::Opacity(engine::Entity& e) {
  const engine::Ref<engine::AlphaGroup> group = e.get<engine::AlphaGroup>();
  return group ? *group : e.add<engine::AlphaGroup>();
}

engine::Tween StaggeredReveal::FadeIn(engine::Entity& e, float seconds) {
  return engine::Tween(e, seconds, [](engine::Entity& target) -> engine::Tween::Apply {
    Opacity(target).set_alpha(0);
    // The group is looked up from the live entity at each step, so no reference to it is kept
    // between frames.
    return [](engine::Entity& live, float progress) { Opacity(live).set_alpha(progress); };
  });
}
