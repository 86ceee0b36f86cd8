/*
 * Finds the tap areas under a world point and orders them topmost first, so that at() is simply
 * the head of all_at(). The order follows the sprites as drawn, by way of
 * SpriteRenderer::draws_before.
 */
#include "platform/PointQuery.h"

#include <algorithm>

#include "engine/render/WorldScan.h"
#include "platform/Entity.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace engine {
namespace {

struct Hit {
  BoxArea* area;
  const SpriteRenderer* renderer;  // the first enabled one on the same entity, if any
};

const SpriteRenderer* renderer_of(const Entity& e) {
  for (const auto& c : e.components())
    if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get()); r && r->alive() && r->enabled())
      return r;
  return nullptr;
}

// True when `a` lies above `b`.
bool above(const Hit& a, const Hit& b) {
  // An area with a sprite to show lies above one without, whatever their serials.
  if ((a.renderer != nullptr) != (b.renderer != nullptr)) return a.renderer != nullptr;
  // Two areas on one entity share a renderer, so their own serials decide and the later one wins.
  if (a.renderer && a.renderer != b.renderer) {
    if (SpriteRenderer::draws_before(*b.renderer, *a.renderer)) return true;
    if (SpriteRenderer::draws_before(*a.renderer, *b.renderer)) return false;
  }
  return a.area->serial() > b.area->serial();
}

}  // namespace

std::vector<Ref<BoxArea>> PointQuery::all_at(Vec2 world_point) {
  if (!World::exists()) return {};
  std::vector<BoxArea*> areas;
  collect_active(World::current(), areas);
  std::vector<Hit> hits;
  for (BoxArea* a : areas)
    if (a->overlaps(world_point)) hits.push_back({a, renderer_of(a->entity())});
  // The comparison must stay a strict ordering, as std::sort requires.
  std::sort(hits.begin(), hits.end(), above);
  std::vector<Ref<BoxArea>> out;
  for (const Hit& h : hits) out.push_back(make_ref(*h.area));
  return out;
}

Ref<BoxArea> PointQuery::at(Vec2 world_point) {
  auto hits = all_at(world_point);
  return hits.empty() ? Ref<BoxArea>{} : hits.front();
}

}  // namespace engine
