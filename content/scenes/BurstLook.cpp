/*
 * Helpers for burst effects: one places and colours a sprite in a single call, the other ends a
 * burst under reduced motion.
 */
#include "content/scenes/BurstLook.h"

#include "newscrepts/PlayerSettings.h"
#include "platform/Quat.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content::burst_look {

void pose(const engine::Ref<engine::SpriteRenderer>& r, engine::Vec2 at, engine::Vec2 scale,
          float degrees, engine::Color colour) {
  engine::Transform& t = r->transform();
  t.set_local_position(at.xy0());
  t.set_local_scale({scale.x, scale.y, 1});
  t.set_local_rotation(engine::Quat::about_z(degrees));
  r->set_color(colour);
}

// True means that e has been hidden and handed over for destruction, so the caller should not go
// on animating it.
bool stilled(engine::Entity& e) {
  if (!PlayerSettings::IsOn(PlayerSettings::Toggle::ReducedMotion)) return false;
  e.set_active(false);
  e.world().destroy(e);
  return true;
}

}  // namespace content::burst_look
