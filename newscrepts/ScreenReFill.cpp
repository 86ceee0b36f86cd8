#include "newscrepts/ScreenReFill.h"

#include "platform/Entity.h"
#include "platform/Screen.h"

float ScreenReFill::CoverFactor(float s, float W, float H, float ex, float ey) {
  if (s <= 0 || W <= 0 || H <= 0 || ex <= 0 || ey <= 0) return 0;
  const float screen_ratio = W / H;
  if (ex / ey <= screen_ratio) return (2 * s * W / H) / (2 * ex);
  return 2 * s / (2 * ey);
}

void ScreenReFill::on_create() {
  render = entity().get<engine::SpriteRenderer>();
  cam = engine::Camera::main();
}

void ScreenReFill::Screenshow() {
  // A camera made after the background is picked up as soon as it exists.
  if (!cam) cam = engine::Camera::main();
  if (!cam || !render) return;
  const engine::Bounds own = render->local_bounds();
  const float factor =
      CoverFactor(cam->orthographic_size(), static_cast<float>(engine::Screen::width()),
                  static_cast<float>(engine::Screen::height()), own.extents.x, own.extents.y);
  // Nothing to fit (no screen yet, an empty sprite): the last good scale stays.
  if (factor > 0) transform().set_local_scale({factor, factor, factor});
}
