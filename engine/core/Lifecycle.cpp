/*
 * Decides when each component hook may run and records it in flags on the component. wake() leads
 * to on_create and then on_enable; start() and frame() follow only while the component is hooked,
 * and destroy() undoes it all. Each flag is set before its hook, so a hook that re-enters does not
 * run twice, and one that throws is logged and not retried. The tree functions carry a change of
 * active state down to the children.
 */
#include "engine/core/Lifecycle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Guarded.h"
#include "platform/Entity.h"
#include "platform/World.h"

namespace engine {
namespace {

// A count, so holds can nest. release() wakes nothing itself: components held back stay uncreated
// until wake() or activate_tree() reaches them.
int g_hold = 0;

std::string type_name(const Component& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> nice(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && nice ? nice.get() : raw;
}

}  // namespace

template <class Fn>
void Lifecycle::guarded(Component& c, std::string_view hook, Fn&& fn) {
  engine::guarded(
      [&] { return std::string(hook) + " of " + type_name(c) + " on '" + c.entity().name() + "'"; },
      fn);
}

bool Lifecycle::holding() { return g_hold > 0; }
void Lifecycle::hold() { ++g_hold; }
void Lifecycle::release() { --g_hold; }

void Lifecycle::wake(Component& c) {
  if (!c.alive() || holding() || !c.entity().active_in_hierarchy()) return;
  if (!c.created_) {
    c.created_ = true;
    guarded(c, "on_create", [&] { c.on_create(); });
  }
  enable(c);
}

void Lifecycle::enable(Component& c) {
  // hooked_ pairs the hooks: on_disable runs only after an on_enable, and neither runs twice in a
  // row.
  if (!c.alive() || !c.created_ || c.hooked_ || !c.enabled_ || c.destroying_) return;
  if (!c.entity().active_in_hierarchy()) return;
  c.hooked_ = true;
  guarded(c, "on_enable", [&] { c.on_enable(); });
}

void Lifecycle::disable(Component& c) {
  if (!c.hooked_) return;
  c.hooked_ = false;
  guarded(c, "on_disable", [&] { c.on_disable(); });
}

void Lifecycle::start(Component& c) {
  // started_ stays set, so enabling again does not repeat on_start.
  if (!c.alive() || !c.hooked_ || c.started_) return;
  c.started_ = true;
  guarded(c, "on_start", [&] { c.on_start(); });
}

void Lifecycle::frame(Component& c) {
  if (!c.alive() || !c.hooked_ || !c.started_) return;
  guarded(c, "on_frame", [&] { c.on_frame(); });
}

void Lifecycle::destroy(Component& c) {
  if (!c.alive() || c.destroying_) return;
  // Set first, so that neither a nested destroy() nor an enable() from a hook gets through.
  // end_lifetime() comes last because the hooks still need a living component.
  c.destroying_ = true;
  disable(c);
  c.world().routines().stop_owned_by(c);
  if (c.created_) guarded(c, "on_destroy", [&] { c.on_destroy(); });
  c.end_lifetime();
}

void Lifecycle::activate_tree(Entity& e) {
  if (holding()) return;
  // By index: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < e.components_.size(); ++i) {
    // An earlier hook may have switched the entity off again.
    if (!e.active_in_hierarchy()) return;
    wake(*e.components_[i]);
  }
  const auto children = e.transform().children();
  for (Transform* child : children)
    if (child->entity().alive() && child->entity().active_self()) activate_tree(child->entity());
}

void Lifecycle::deactivate_tree(Entity& e) {
  for (std::size_t i = 0; i < e.components_.size(); ++i) {
    Component& c = *e.components_[i];
    disable(c);
    // Deactivating the entity ends routines; disabling just the component leaves them running.
    e.world().routines().stop_owned_by(c);
  }
  const auto children = e.transform().children();
  for (Transform* child : children)
    if (child->entity().alive() && child->entity().active_self()) deactivate_tree(child->entity());
}

}  // namespace engine
