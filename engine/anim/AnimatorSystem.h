#pragma once
#include <vector>

#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/System.h"

namespace engine {

class World;

// Advances every animator of the world once a frame, after hooks and routines.
class AnimatorSystem : public System {
 public:
  // The world's animator system, added to the world the first time it is asked for.
  static AnimatorSystem& of(World& world);

  void add(Animator& animator);
  void late(World& world) override;

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
