/*
 * Ties a component to its entity, its world and the Lifecycle bookkeeping. Switching goes through
 * Lifecycle, routines go to the world's scheduler with this component as owner, and delayed calls
 * name an operation exposed beforehand. transform() and world() read entity_, so the component
 * must be attached first.
 */
#include "platform/Component.h"

#include "engine/core/Lifecycle.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return entity_->transform(); }
World& Component::world() const { return entity_->world(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  // Stored even while the entity is inactive: Lifecycle::enable does nothing then, and reads the
  // flag again on activation.
  enabled_ = on;
  if (on)
    Lifecycle::enable(*this);
  else
    Lifecycle::disable(*this);
}

bool Component::active_and_enabled() const {
  return alive() && enabled_ && entity_->active_in_hierarchy();
}

RoutineId Component::run(Routine routine) {
  if (!alive()) return {};
  if (!entity_->active_in_hierarchy()) {
    Log::error("A routine cannot run on '" + entity_->name() +
               "' while it is inactive; activate it first");
    return {};
  }
  // The id holds 0 when the routine already ended in its first step.
  return RoutineId{world().routines().start(*this, std::move(routine))};
}

void Component::stop(RoutineId id) {
  if (id) world().routines().stop(id.value);
}

void Component::stop_routines() { world().routines().stop_owned_by(*this); }

// Exposing a name again replaces its operation.
void Component::expose(std::string name, std::function<void()> operation) {
  operations_[std::move(name)] = std::move(operation);
}

bool Component::exposes(std::string_view name) const { return operations_.contains(name); }

void Component::call_later(std::string_view name, float seconds) {
  auto it = operations_.find(name);
  if (it == operations_.end()) {
    Log::error("'" + entity_->name() + "' has no operation named \"" + std::string(name) +
               "\" to call later; expose it first");
    return;
  }
  world().call_later(make_ref(*this), std::string(name), seconds);
}

}  // namespace engine
