#pragma once
#include <vector>

#include "platform/BoxArea.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace engine {

// Which tap areas of the current world lie under a world point. Only active, enabled areas
// count. When several overlap, the one whose entity's sprite draws on top wins; an area whose
// entity draws nothing ranks below those that draw, and among those the one made last wins.
class PointQuery {
 public:
  // The topmost area at the point, or empty.
  static Ref<BoxArea> at(Vec2 world_point);
  // Every area at the point, topmost first.
  static std::vector<Ref<BoxArea>> all_at(Vec2 world_point);
};

}  // namespace engine
