/*
 * Keeps a rectangle in its entity's own plane and uses PlaneFrame to carry its corners out to the
 * world and tested points back in.
 */
#include "platform/BoxArea.h"

#include <cmath>

#include "engine/render/CreationSerial.h"
#include "platform/PlaneFrame.h"

namespace engine {

BoxArea::BoxArea(Vec2 size, Vec2 offset)
    : size_(size), offset_(offset), serial_(next_creation_serial()) {}

void BoxArea::fit(const Sprite& sprite) {
  const Bounds b = sprite.local_bounds();
  // Extents are half sizes, so extents of 0.5 by 1 make a box of 1 by 2.
  size_ = {b.extents.x * 2, b.extents.y * 2};
  offset_ = {b.center.x, b.center.y};
}

std::array<Vec2, 4> BoxArea::world_corners() const {
  const PlaneFrame f = PlaneFrame::of(transform());
  const Vec2 h = size_ * 0.5f;
  return {f.map(offset_ - h), f.map({offset_.x + h.x, offset_.y - h.y}), f.map(offset_ + h),
          f.map({offset_.x - h.x, offset_.y + h.y})};
}

bool BoxArea::overlaps(Vec2 world_point) const {
  Vec2 local;
  if (!PlaneFrame::of(transform()).unmap(world_point, local)) return false;
  // Edges count as inside, and abs lets a negative size cover the same area as a positive one.
  return std::abs(local.x - offset_.x) <= std::abs(size_.x) * 0.5f &&
         std::abs(local.y - offset_.y) <= std::abs(size_.y) * 0.5f;
}

Bounds BoxArea::bounds() const { return box_around(world_corners(), transform().position().z); }

}  // namespace engine
