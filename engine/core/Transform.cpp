/*
 * Stores each pose relative to the parent and works out world values by walking up the chain on
 * every call. Points are scaled, rotated and moved at each level, and the inverse undoes those
 * steps from the root down. Setters for world values convert them through the current parent.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"

namespace engine {
namespace {

// An axis scaled to 0 has no inverse; it yields 0 instead of infinity.
float safe_div(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Vec3 Transform::transform_point(Vec3 local) const {
  // At position 1 with scale 2 and no rotation, a local 3 becomes 7; the inverse takes 1 from 7
  // and halves it to 3.
  const Vec3 p = local_position_ + local_rotation_ * local.scaled(local_scale_);
  return parent_ ? parent_->transform_point(p) : p;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  const Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  const Vec3 q = local_rotation_.inverse() * (p - local_position_);
  return {safe_div(q.x, local_scale_.x), safe_div(q.y, local_scale_.y),
          safe_div(q.z, local_scale_.z)};
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Transform::set_position(Vec3 world) {
  local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(Quat world) {
  // Normalising keeps rounding errors from building up in the product.
  local_rotation_ = parent_ ? (parent_->rotation().inverse() * world).normalized() : world;
}

Vec3 Transform::lossy_scale() const {
  return parent_ ? parent_->lossy_scale().scaled(local_scale_) : local_scale_;
}

void Transform::set_parent(Transform* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // Refuses a loop, which would make every walk up the chain endless, before anything has changed.
  if (parent && (parent == this || parent->is_under(*this))) throw InvalidOperation();
  // Read before relinking, since these values depend on the old parent.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossy_scale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world_pose) {
    set_position(pos);
    set_rotation(rot);
    const Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3::one();
    // A world scale of 6 under a parent of scale 2 becomes a local 3.
    local_scale_ = {safe_div(scale.x, ps.x), safe_div(scale.y, ps.y), safe_div(scale.z, ps.z)};
  }
}

Transform& Transform::child(std::size_t index) const {
  if (index >= children_.size()) throw IndexOutOfRange("child " + std::to_string(index));
  return *children_[index];
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// A transform does not count as under itself.
bool Transform::is_under(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
