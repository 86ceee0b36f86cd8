#pragma once
#include <vector>

#include "platform/Bounds.h"
#include "platform/Vec2.h"

// The way a lifted bottle is shown flying between two points without passing through the
// bottles standing on the board: straight runs up, across and down, found among the lanes
// that clear every bottle. Where no such way exists (a point inside another bottle), it
// rises to the ceiling, crosses and comes down.
class FlightPath {
 public:
  // The flying bottle's box around its origin, in world units.
  struct Body {
    float half_width = 0;
    float bottom = 0;
    float top = 0;
  };

  FlightPath() = default;
  // `obstacles` are the boxes of the other bottles; `room` is where the origin may go (to
  // stay in view); `clearance` is the room kept around every obstacle.
  FlightPath(engine::Vec2 from, engine::Vec2 to, Body body,
             const std::vector<engine::Bounds>& obstacles, const engine::Bounds& room,
             float clearance);

  // The point `fraction` (0 to 1) of the way along.
  engine::Vec2 At(float fraction) const;
  const std::vector<engine::Vec2>& Points() const { return points_; }
  // True when every run of the path clears every obstacle.
  bool Clear() const { return clear_; }

 private:
  std::vector<engine::Vec2> points_;
  float length_ = 0;
  bool clear_ = false;
};
