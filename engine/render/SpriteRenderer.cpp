/*
 * Holds a sprite's place in the drawing order and works out where its corners fall in the world.
 */
#include "platform/SpriteRenderer.h"

#include <tuple>

#include "engine/render/CreationSerial.h"
#include "platform/Log.h"
#include "platform/PlaneFrame.h"
#include "platform/SpriteLayers.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : serial_(next_creation_serial()) {}

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color)
    : sprite_(std::move(sprite)), color_(color), serial_(next_creation_serial()) {}

void SpriteRenderer::set_sorting_layer(std::string_view name) {
  const int rank = SpriteLayers::rank_or_complain(name);
  if (rank < 0) return;
  // Name and rank change together, and only once the name is known to be good.
  layer_ = name;
  rank_ = rank;
}

std::array<Vec2, 4> SpriteRenderer::world_corners() const {
  const PlaneFrame f = PlaneFrame::of(transform());
  const Bounds b = local_bounds();
  const Vec3 lo = b.min(), hi = b.max();
  // Runs clockwise from the upper left, with y pointing up.
  return {f.map({lo.x, hi.y}), f.map({hi.x, hi.y}), f.map({hi.x, lo.y}), f.map({lo.x, lo.y})};
}

Bounds SpriteRenderer::bounds() const {
  return box_around(world_corners(), transform().position().z);
}

// Must agree with the order SpriteDrawSource sorts by, or PointQuery would pick a different sprite
// from the one seen on top.
bool SpriteRenderer::draws_before(const SpriteRenderer& a, const SpriteRenderer& b) {
  return std::tie(a.rank_, a.order_, a.serial_) < std::tie(b.rank_, b.order_, b.serial_);
}

}  // namespace engine
