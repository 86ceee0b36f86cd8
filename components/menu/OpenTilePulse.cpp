/*
 * Swings the scale between 0.955 and 1.045 while the tile is unlocked and uncompleted, and
 * otherwise writes 1, so an ended pulse leaves no odd size.
 */
#include "components/menu/OpenTilePulse.h"

#include <cmath>

#include "platform/Entity.h"
#include "platform/Time.h"

namespace components {

void OpenTilePulse::on_frame() {
  if (!tile) return;
  const TileUI::ViewModel v = tile->MViewModel();
  const bool current = !v.Locked && !v.Completed;
  const float s =
      current ? 1.0f + 0.045f * std::sin(static_cast<float>(engine::Time::now()) * 4.0f) : 1.0f;
  transform().set_local_scale({s, s, 1});
}

}  // namespace components
