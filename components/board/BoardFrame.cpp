#include "components/board/BoardFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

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
  // How many bottles stand in each row, by the row's height.
  std::map<float, int> rows;
  for (const auto& holder : board->Holders()) {
    if (!holder) continue;
    const engine::Ref<engine::BoxArea> area = holder->entity().get<engine::BoxArea>();
    if (!area) continue;
    // Upright, too: a tilted bottle's box would sway the view while it pours.
    const engine::Vec3 scale = holder->transform().lossy_scale();
    const engine::Vec2 half{area->size().x * scale.x / 2, area->size().y * scale.y / 2};
    const engine::Vec2 centre{holder->OriginalPoint().x + area->offset().x * scale.x,
                              holder->OriginalPoint().y + area->offset().y * scale.y};
    left = std::min(left, centre.x - half.x);
    right = std::max(right, centre.x + half.x);
    low = std::min(low, centre.y - half.y);
    high = std::max(high, centre.y + half.y);
    bottle_height = std::max(bottle_height, 2 * half.y);
    ++rows[std::round(holder->OriginalPoint().y * 1000) / 1000];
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
  const bool rowsToCross = rows.size() > 1;
  // In the lowest of several rows, a bottle with neighbours on both sides can only leave
  // downwards; the top row's bottles leave upwards.
  const bool hemmedIn = rowsToCross && rows.begin()->second >= 3;
  const float side = rowsToCross ? laneMargin : sideMargin;
  const float wide = std::max(right - left + 2 * side * d, leastWidth * d);
  // What must show between the bars (the bottles and the lifted one), and what must show on
  // the screen at all (the flights and the pouring bottle).
  struct Span {
    float bottom, top, screen_top, screen_bottom;
  };
  const float rest_bottom = low - endMargin * d;
  const float rest_top = high + liftRoom * bottle_height + endMargin * d;
  const Span spans[] = {
      {rest_bottom, rest_top, band_top, band_bottom},
      {hemmedIn ? std::min(rest_bottom, low - dipRoom * bottle_height) : rest_bottom,
       std::max(rest_top, high + pourRoom * bottle_height), 0, screen_h},
  };
  // Pixels per world unit: as many as the width and every span allow, each span's top and
  // every span's bottom taken together, since one camera places them all.
  float k = screen_w / wide;
  for (const Span& upper : spans)
    for (const Span& lower : spans)
      k = std::min(k, (lower.screen_bottom - upper.screen_top) / (upper.top - lower.bottom));
  // The resting board's middle goes on the band's middle, as far as the other spans let it.
  float lowest = -std::numeric_limits<float>::max(), highest = -lowest;
  for (const Span& span : spans) {
    lowest = std::max(lowest, span.top - (screen_h * 0.5f - span.screen_top) / k);
    highest = std::min(highest, span.bottom + (span.screen_bottom - screen_h * 0.5f) / k);
  }
  const float middle =
      (rest_top + rest_bottom) * 0.5f - (screen_h * 0.5f - (band_top + band_bottom) * 0.5f) / k;
  engine::Camera& eye = *board->_camera;
  eye.set_orthographic_size(screen_h * 0.5f / k);
  engine::Vec3 at = eye.transform().position();
  at.x = (left + right) * 0.5f;
  at.y = std::min(std::max(middle, lowest), highest);
  eye.transform().set_position(at);
}

}  // namespace components
