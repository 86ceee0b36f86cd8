#include "platform/AlphaGroup.h"

#include <algorithm>

#include "platform/Entity.h"

namespace engine {

void AlphaGroup::set_alpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float AlphaGroup::effective_alpha(const Entity& e) {
  float a = 1;
  for (const Transform* t = &e.transform(); t; t = t->parent()) {
    // Most of the chain has no group; the memoised lookup says so without a list.
    if (!t->entity().find<AlphaGroup>()) continue;
    for (const auto& group : t->entity().get_all<AlphaGroup>())
      if (group->enabled()) a *= group->alpha();
  }
  return a;
}

}  // namespace engine
