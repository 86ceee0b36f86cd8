#pragma once
#include <array>
#include <cstdint>

#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Vec2.h"

namespace engine {

// A rectangle that a tap can hit: `size` and `offset` in the entity's local units, carried
// by its position, rotation and scale (and those of its parents). Found by PointQuery.
class BoxArea final : public Component {
 public:
  explicit BoxArea(Vec2 size = {1, 1}, Vec2 offset = {});

  Vec2 size() const { return size_; }
  void set_size(Vec2 size) { size_ = size; }
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset) { offset_ = offset; }
  // Covers exactly the rectangle the sprite draws (at the entity's scale 1).
  void fit(const Sprite& sprite);

  // The corners in world space, counter-clockwise from the local lower-left.
  std::array<Vec2, 4> world_corners() const;
  // True when the world point lies inside the rectangle or on its edge.
  bool overlaps(Vec2 world_point) const;
  // The axis-aligned world box around the rectangle.
  Bounds bounds() const;

  // Made later means above when nothing else decides.
  std::uint64_t serial() const { return serial_; }

 private:
  Vec2 size_;
  Vec2 offset_;
  std::uint64_t serial_;
};

}  // namespace engine
