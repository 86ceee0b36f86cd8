#pragma once
#include "platform/Entity.h"

namespace engine {

// The enabled T on an entity, or nullptr: a disabled widget part counts as absent.
template <class T>
T* ui_part(const Entity& e) {
  T* part = e.find<T>();
  return part && part->enabled() ? part : nullptr;
}

}  // namespace engine
