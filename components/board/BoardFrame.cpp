#include "components/board/BoardFrame.h"

#include <algorithm>
#include <limits>

#include "newscrepts/Level_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Screen.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace components {

void BoardFrame::Frame() {
  const engine::Ref<Level_Manager> board = entity().get<Level_Manager>();
  if (!board || !board->_camera || engine::Screen::width() <= 0 || engine::Screen::height() <= 0)
    return;
  // The bottles where they stand, not where they are now: one may be lifted or pouring.
  float left = std::numeric_limits<float>::max(), right = -left, low = left, high = -left;
  float bottle_height = 0;
  for (const auto& holder : board->Holders()) {
    if (!holder) continue;
    const engine::Ref<engine::BoxArea> area = holder->entity().get<engine::BoxArea>();
    if (!area) continue;
    const engine::Bounds box = area->bounds();
    const engine::Vec3 shift = holder->OriginalPoint() - holder->transform().position();
    left = std::min(left, box.min().x + shift.x);
    right = std::max(right, box.max().x + shift.x);
    low = std::min(low, box.min().y + shift.y);
    high = std::max(high, box.max().y + shift.y);
    bottle_height = std::max(bottle_height, box.size().y);
  }
  if (left > right) return;

  const float screen_w = static_cast<float>(engine::Screen::width());
  const float screen_h = static_cast<float>(engine::Screen::height());
  // The band of the screen between what hangs from the top edge and what stands on the
  // bottom one.
  float band_top = 0, band_bottom = screen_h;
  for (const std::string& name : clearOf) {
    const engine::Ref<engine::Entity> e = world().find(name);
    if (!e || !e->active_in_hierarchy()) continue;
    const engine::Ref<engine::UiRect> rect = e->get<engine::UiRect>();
    const auto r = rect ? rect->screen_rect() : std::nullopt;
    if (!r) continue;
    if (r->y + r->h * 0.5f < screen_h * 0.5f)
      band_top = std::max(band_top, r->y + r->h);
    else
      band_bottom = std::min(band_bottom, r->y);
  }
  if (band_bottom - band_top < screen_h * 0.25f) band_top = 0, band_bottom = screen_h;

  const float d = board->_minXDistanceBetweenHolders;
  const float wide = std::max(right - left + 2 * sideMargin * d, leastWidth * d);
  const float bottom = low - endMargin * d;
  const float top = high + liftRoom * bottle_height + endMargin * d;
  // Pixels per world unit: as many as both the width and the band allow.
  const float k = std::min(screen_w / wide, (band_bottom - band_top) / (top - bottom));
  engine::Camera& eye = *board->_camera;
  eye.set_orthographic_size(screen_h * 0.5f / k);
  engine::Vec3 at = eye.transform().position();
  at.x = (left + right) * 0.5f;
  // The board's middle lands on the band's middle.
  at.y = (top + bottom) * 0.5f - (screen_h * 0.5f - (band_top + band_bottom) * 0.5f) / k;
  eye.transform().set_position(at);
}

}  // namespace components
