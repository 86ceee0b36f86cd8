/*
 * Writes the position, scale, rotation and colour of one burst piece, the first three local to its
 * parent; the renderer reference must not be empty.
 */
#include "components/scenes/BurstLook.h"

#include "platform/Quat.h"
#include "platform/Transform.h"

namespace components::burst_look {

void pose(const engine::Ref<engine::SpriteRenderer>& r, engine::Vec2 at, engine::Vec2 scale,
          float degrees, engine::Color colour) {
  engine::Transform& t = r->transform();
  t.set_local_position(at.xy0());
  t.set_local_scale({scale.x, scale.y, 1});
  t.set_local_rotation(engine::Quat::about_z(degrees));
  r->set_color(colour);
}

}  // namespace components::burst_look
