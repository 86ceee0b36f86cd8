#pragma once
#include <vector>

#include "platform/World.h"

namespace engine {

// Every live, enabled component of type T on an active entity, in creation order. Raw
// pointers, as a frame's scratch list: never keep them past the call that made them.
template <class T>
void collect_active(const World& world, std::vector<T*>& out) {
  out.clear();
  for (const auto& e : world.entities()) {
    // The memoised look-up passes over the many entities without a T at little cost.
    if (!e->alive() || !e->find<T>() || !e->active_in_hierarchy()) continue;
    for (const auto& c : e->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive() && c->enabled()) out.push_back(t);
  }
}

}  // namespace engine
