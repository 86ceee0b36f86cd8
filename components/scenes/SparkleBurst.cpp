/*
 * Advances an age by the frame time and lays out glow, ring and sparks from that age alone, so no
 * piece carries motion state of its own. Creation draws the pose for age zero unless the burst is
 * stilled; once the age reaches the duration, the entity is destroyed instead of drawn.
 */
#include "components/scenes/SparkleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "components/scenes/BurstLook.h"
#include "platform/Ease.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace components {
namespace {

using burst_look::faded;
using burst_look::pose;

engine::Vec2 even(float scale) { return {scale, scale}; }

}  // namespace

void SparkleBurst::on_create() {
  if (!burst_look::stilled(entity())) Show();
}

void SparkleBurst::on_frame() {
  age_ += engine::Time::delta();
  if (age_ >= duration) {
    world().destroy(entity());
    return;
  }
  Show();
}

void SparkleBurst::Show() {
  const float t = std::clamp(age_ / duration, 0.0f, 1.0f);
  if (glow)
    pose(glow, {}, even(size * (1.5f + 3.5f * engine::ease::out_quad(t))), 0,
         faded(tint, 0.85f * (1 - t) * (1 - t)));
  if (ring)
    pose(ring, {}, even(size * (0.6f + 3.5f * engine::ease::out_quad(t))), 0,
         faded(tint, 0.6f * (1 - t)));
  for (const Spark& s : sparks) {
    if (!s.renderer) continue;
    // Each spark runs from 0 to 1 between its own delay and the end: delay 0.2 in duration 1 gives
    // 0.5 at age 0.6. The delay must be shorter than the duration.
    const float k = std::clamp((age_ - s.delay) / (duration - s.delay), 0.0f, 1.0f);
    const float out = engine::ease::out_quad(k);
    // Each sparkle swells and shrinks once on its way, and fades over its last stretch.
    const float swell = std::sin(std::numbers::pi_v<float> * k);
    const float fade = k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f;
    pose(s.renderer, s.direction * (s.reach * out * size), even(size * s.size * swell), s.turn * k,
         faded(tint, fade));
  }
}

}  // namespace components
