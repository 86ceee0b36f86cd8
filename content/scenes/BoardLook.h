#pragma once
#include "content/art/BottleGeometry.h"
#include "platform/Vec2.h"
#include "rules/Board.h"

namespace content {

// The board's proportions in world units. The bottle art is one unit wide; the bottle
// template scales it by kBottleScale, so every setting measured in the bottle's own frame
// (the band unit, the lips, NearOffset, the point 5 above the target that a pour reaches)
// grows with it.
struct BoardLook {
  // 1.5 world units across the rim.
  static constexpr float kBottleScale = 1.5f;
  // Slot distance: about one and a half bottle widths, and exactly the step at which the
  // extra bottle is placed beside the last one, so it takes the slot kept free for it.
  static constexpr float kSlotDistance = 2.3f;
  // Where a pouring bottle waits before it tilts, in the target's frame: beside it, its
  // foot just above the target's rim.
  static constexpr engine::Vec2 kNearOffset{1.6f, 3.4f};
  static constexpr int kCapacity = rules::Board::kDefaultCapacity;
  // How high a lifted bottle is shown above its place: a quarter of its height. The rules
  // lift it half a unit; the rest is only shown.
  static constexpr float kLiftRise = kBottleScale * BottleGeometry::kHeight / 4;
  // The camera looks at the middle of a bottle standing in a row (a row stands one unit
  // below the board's origin); in portrait the pour's arc and the controls above fit too.
  static constexpr float kCameraHeight =
      -1.0f + kBottleScale * (BottleGeometry::kBottom + BottleGeometry::kTop) * 0.5f;
};

}  // namespace content
