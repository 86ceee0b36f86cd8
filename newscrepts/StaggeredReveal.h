#pragma once
#include <cstdint>
#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "platform/TweenSystem.h"

// Reveals a group of widgets one after another: all shrink to nothing in the same frame, then
// each in turn grows to its end scale with an out-bounce ease, a quarter of a second after the
// one before it. It runs on real frame time, as the panels' animations do, so the pause
// panel's buttons still pop in while the pause stops the game clock. Held by the component
// that runs the reveals, which must outlive them (its routines end with it).
//
// A newer reveal of the same group takes it over: it stops the growth the older one started
// and the older one starts no more, so the buttons whose turn has not come stay hidden and
// come back in order.
//
// With reduced motion on, nothing grows or bounces: every button stands at its end scale,
// unseen, and each in turn fades in over the same time and with the same gap.
class StaggeredReveal {
 public:
  static constexpr float kGap = 0.25f;

  // Run it on the owning component. Gone entries of `group` are skipped, with no gap.
  engine::Routine Run(std::vector<engine::Ref<engine::Entity>> group, float end_scale,
                      float seconds);

 private:
  static engine::AlphaGroup& Opacity(engine::Entity& e);
  static engine::Tween FadeIn(engine::Entity& e, float seconds);

  std::uint64_t latest_ = 0;
  std::vector<engine::TweenId> growing_;
};
