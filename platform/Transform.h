#pragma once
#include <cstddef>
#include <vector>

#include "platform/Quat.h"
#include "platform/Vec3.h"

namespace engine {

class Entity;

// Where an entity sits: local position, rotation and scale relative to its parent.
class Transform {
 public:
  explicit Transform(Entity& owner) : entity_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return *entity_; }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q) { local_rotation_ = q; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }

  // World position.
  Vec3 position() const;
  void set_position(Vec3 world);
  // World rotation.
  Quat rotation() const;
  void set_rotation(Quat world);
  // The product of the scales up the parent chain (exact without rotated, skewed parents).
  Vec3 lossy_scale() const;

  // A point in this transform's local space, in world space.
  Vec3 transform_point(Vec3 local) const;
  // A world point, in this transform's local space.
  Vec3 inverse_transform_point(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Moves under `parent` (nullptr: to the root), keeping the world pose when asked.
  void set_parent(Transform* parent, bool keep_world_pose = true);
  std::size_t child_count() const { return children_.size(); }
  Transform& child(std::size_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  Transform& root();
  bool is_under(const Transform& ancestor) const;

 private:
  friend class World;
  Entity* entity_;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_ = Vec3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
