/*
 * Animates a burst without storing any motion: each frame adds to age_, and Show works out every
 * position, size and colour afresh from that age. Once the age reaches the duration, the burst
 * destroys its own entity.
 */
#include "content/scenes/SparkleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Ease.h"
#include "platform/Entity.h"
#include "platform/Quat.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {
namespace {

engine::Color faded(engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void place(const engine::Ref<engine::SpriteRenderer>& r, engine::Vec2 at, float scale,
           float degrees, engine::Color colour) {
  engine::Transform& t = r->transform();
  t.set_local_position(at.xy0());
  t.set_local_scale({scale, scale, 1});
  t.set_local_rotation(engine::Quat::about_z(degrees));
  r->set_color(colour);
}

}  // namespace

void SparkleBurst::on_create() { Show(); }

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
  // Halfway through, out_quad gives 0.75, so the glow is 4.125 times size at an alpha factor of
  // about 0.21.
  if (glow) place(glow, {}, size * (1.5f + 3.5f * engine::ease::out_quad(t)), 0,
                  faded(tint, 0.85f * (1 - t) * (1 - t)));
  if (ring) place(ring, {}, size * (0.6f + 3.5f * engine::ease::out_quad(t)), 0,
                  faded(tint, 0.6f * (1 - t)));
  for (const Spark& s : sparks) {
    if (!s.renderer) continue;
    // Each spark runs on its own clock from its delay to the common end: with duration 1 and delay
    // 0.2, age 0.6 gives k = 0.5. The delay must stay below the duration, or the divisor is not
    // positive.
    const float k = std::clamp((age_ - s.delay) / (duration - s.delay), 0.0f, 1.0f);
    const float out = engine::ease::out_quad(k);
    // Each sparkle swells and shrinks once on its way, and fades over its last stretch.
    const float swell = std::sin(std::numbers::pi_v<float> * k);
    const float fade = k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f;
    place(s.renderer, s.direction * (s.reach * out * size), size * s.size * swell, s.turn * k,
          faded(tint, fade));
  }
}

}  // namespace content
