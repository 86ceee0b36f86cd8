#pragma once
#include "platform/Component.h"

namespace engine {

class Entity;

// An opacity for an entity and everything below it: renderers multiply what they draw by
// the product of the enabled groups up the parent chain. Animators write it for fades.
class AlphaGroup : public Component {
 public:
  AlphaGroup() = default;
  explicit AlphaGroup(float alpha) { set_alpha(alpha); }

  float alpha() const { return alpha_; }
  // Sets this group's own opacity, clamped to [0, 1].
  void set_alpha(float alpha);

  // The opacity `e` is drawn with: the product of the enabled groups on it and its ancestors
  // (1 when there is none).
  static float effective_alpha(const Entity& e);

 private:
  float alpha_ = 1;
};

}  // namespace engine
