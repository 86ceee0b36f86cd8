/*
 * Owns an entity's components and keeps its own active flag apart from its state in the hierarchy,
 * leaving the hooks that follow a change to Lifecycle.
 */
#include "platform/Entity.h"

#include "engine/core/Lifecycle.h"

namespace engine {

Entity::Entity(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

Entity::~Entity() = default;

bool Entity::active_in_hierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->entity().active_) return false;
  return alive();
}

void Entity::set_active(bool on) {
  if (on == active_) return;
  // Hooks follow the effective state, not the flag: under an inactive parent both readings are
  // false, so only active_ changes.
  const bool was = active_in_hierarchy();
  active_ = on;
  const bool now = active_in_hierarchy();
  if (!was && now) Lifecycle::activate_tree(*this);
  if (was && !now) Lifecycle::deactivate_tree(*this);
}

void Entity::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // wake() reads c.entity(), so the link must be set first.
  c.entity_ = this;
  components_.push_back(std::move(component));
  // A new part may be the first of its kind: what find() remembered no longer holds.
  found_.clear();
  Lifecycle::wake(c);
}

// The mark sits on the root, so it covers the whole tree.
void Entity::keep_across_scenes() { transform_.root().entity().kept_ = true; }

bool Entity::kept_across_scenes() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->entity().kept_;
}

}  // namespace engine
