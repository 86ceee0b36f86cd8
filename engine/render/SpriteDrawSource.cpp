#include "platform/SpriteDrawSource.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/WorldScan.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"

namespace engine {
namespace {

bool off_screen(const Vec2 (&c)[4], float width, float height) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return x1 < 0 || y1 < 0 || x0 > width || y0 > height;
}

}  // namespace

void SpriteDrawSource::draw(World& world, DrawList& out) {
  std::vector<Camera*> cameras;
  collect_active(world, cameras);
  if (cameras.empty()) return;
  const Camera& camera = *cameras.front();
  out.background = camera.background();

  std::vector<SpriteRenderer*> renderers;
  collect_active(world, renderers);
  std::erase_if(renderers, [](const SpriteRenderer* r) {
    return r->color().a <= 0 || r->sprite().region.w <= 0 || r->sprite().region.h <= 0;
  });
  std::sort(renderers.begin(), renderers.end(),
            [](const SpriteRenderer* a, const SpriteRenderer* b) {
              return SpriteRenderer::draws_before(*a, *b);
            });

  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  for (const SpriteRenderer* r : renderers) {
    QuadCommand q;
    const auto corners = r->world_corners();
    for (int i = 0; i < 4; ++i) q.corners[i] = camera.world_to_screen(corners[i].xy0());
    if (off_screen(q.corners, width, height)) continue;
    const Sprite& s = r->sprite();
    q.texture = s.texture;
    s.texture_coordinates(q.u0, q.v0, q.u1, q.v1);
    if (r->flip_x()) std::swap(q.u0, q.u1);
    if (r->flip_y()) std::swap(q.v0, q.v1);
    q.color = r->color();
    out.add(std::move(q));
  }
}

}  // namespace engine
