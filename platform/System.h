#pragma once
#include <limits>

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
  // Real seconds until something this service keeps will change by itself (a timer runs
  // out); a window at rest sleeps that long. Infinity when nothing is pending.
  virtual double seconds_until_due() const { return std::numeric_limits<double>::infinity(); }
};

}  // namespace engine
