#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {

class Entity;
class Transform;
class World;

// Identifies one running routine, for Component::stop.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// Behaviour attached to an entity. Override the on_* hooks; the engine does the
// bookkeeping around them itself, so an override never has to call the base.
//
// Order: on_create once (when the entity is first active), on_enable each time it becomes
// active and enabled, on_start once before its first on_frame, on_frame every frame,
// on_disable when it stops being active and enabled, on_destroy once at the end.
class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override;

  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  // Enables or disables the component, running on_enable / on_disable as needed.
  void set_enabled(bool on);
  // True when enabled and its entity is active in the hierarchy.
  bool active_and_enabled() const;
  bool destroyed() const { return !alive(); }

  // Runs a routine on this component; its first step runs before this returns. Routines
  // end silently when the component is destroyed or its entity deactivated.
  RoutineId run(Routine routine);
  // Ends one routine of this component silently.
  void stop(RoutineId id);
  // Ends every routine of this component silently.
  void stop_routines();

  // Calls the operation exposed under `name` once, after `seconds` of scaled time. An
  // unknown name is logged and nothing is scheduled.
  void call_later(std::string_view name, float seconds);
  // True when the component exposes an operation under `name`.
  bool exposes(std::string_view name) const;

 protected:
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_start() {}
  virtual void on_frame() {}
  virtual void on_destroy() {}

  // Makes an operation callable by name (call_later).
  void expose(std::string name, std::function<void()> operation);

 private:
  friend class Entity;
  friend class World;
  friend class Lifecycle;

  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool hooked_ = false;  // on_enable ran without a matching on_disable
  bool started_ = false;
  bool destroying_ = false;
  std::map<std::string, std::function<void()>, std::less<>> operations_;
};

}  // namespace engine
