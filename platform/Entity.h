#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace engine {

class World;

// A named object of the scene: a transform, an active flag and a list of components.
// Entities are made and destroyed through the World.
class Entity : public Lifetime {
 public:
  Entity(World& world, std::string name);
  ~Entity() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Ref<Entity> ref() { return make_ref(*this); }
  bool destroyed() const { return !alive(); }

  // The entity's own flag.
  bool active_self() const { return active_; }
  // True when it and every ancestor are active.
  bool active_in_hierarchy() const;
  // Activating runs the creation and enable hooks of the subtree before it returns;
  // deactivating runs the disable hooks and ends the subtree's routines.
  void set_active(bool on);

  // Adds a component; its hooks run at once when the entity is active.
  template <class T, class... Args>
  requires std::is_base_of_v<Component, T> T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    attach(std::move(owned));
    return c;
  }
  // The first live component that is a T, or empty.
  template <class T>
  Ref<T> get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return make_ref(*t);
    return {};
  }
  // The first live component that is a T, or nullptr: get() without building a Ref, for
  // look-ups made many times a frame (the interface's layout). The answer is remembered
  // until a component is added to the entity or a destroyed one is cleared away, so the
  // pointer is for the caller's immediate use only.
  template <class T>
  T* find() const {
    forget_found_if_stale();
    for (Found& f : found_)
      if (f.type == &found_key<T>) {
        // One destroyed since: a later T may be the first live one now.
        if (f.owner && !f.owner->alive()) f = first_live<T>();
        return static_cast<T*>(f.part);
      }
    found_.push_back(first_live<T>());
    return static_cast<T*>(found_.back().part);
  }
  // Every live component that is a T.
  template <class T>
  std::vector<Ref<T>> get_all() const {
    std::vector<Ref<T>> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) found.push_back(make_ref(*t));
    return found;
  }
  // The first T on this entity or below it (active entities only unless asked).
  template <class T>
  Ref<T> get_in_children(bool include_inactive = false) {
    if (!include_inactive && !active_in_hierarchy()) return {};
    if (auto r = get<T>()) return r;
    for (Transform* child : transform_.children())
      if (auto r = child->entity().get_in_children<T>(include_inactive)) return r;
    return {};
  }
  // Every T on this entity and below it.
  template <class T>
  std::vector<Ref<T>> get_all_in_children(bool include_inactive = false) {
    std::vector<Ref<T>> found;
    collect_in_children<T>(found, include_inactive);
    return found;
  }

  // Keeps this entity's tree alive when another scene loads.
  void keep_across_scenes();
  bool kept_across_scenes() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Lifecycle;

  template <class T>
  void collect_in_children(std::vector<Ref<T>>& found, bool include_inactive) {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (auto& r : get_all<T>()) found.push_back(r);
    for (Transform* child : transform_.children())
      child->entity().collect_in_children<T>(found, include_inactive);
  }
  void attach(std::unique_ptr<Component> component);

  // One address per type asked for, to tell the remembered answers apart.
  template <class T>
  static constexpr char found_key = 0;
  struct Found {
    const char* type;
    Component* owner;  // one of components_, or nullptr when there is no live T
    void* part;        // the owner seen as the T asked for
  };
  template <class T>
  Found first_live() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return {&found_key<T>, c.get(), t};
    return {&found_key<T>, nullptr, nullptr};
  }
  // Components are only ever appended (attach clears found_) or, once destroyed, erased
  // together later; so while the count is unchanged every remembered pointer is still owned.
  void forget_found_if_stale() const {
    if (found_count_ == components_.size()) return;
    found_.clear();
    found_count_ = components_.size();
  }

  World* world_;
  std::string name_;
  Transform transform_;
  bool active_ = true;
  bool kept_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Found> found_;
  mutable std::size_t found_count_ = 0;
};

}  // namespace engine
