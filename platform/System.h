#pragma once

namespace engine {

class World;

// A backend service that takes part in the frame loop (input, animation, drawing).
class System {
 public:
  virtual ~System() = default;
  // Before any hook of the frame: read input.
  virtual void input(World&) {}
  // After hooks, routines and delayed calls: advance tweens and animators.
  virtual void late(World&) {}
  // Last: draw the frame.
  virtual void render(World&) {}
};

}  // namespace engine
