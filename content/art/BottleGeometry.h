#pragma once

namespace content {

// Where things are on the bottle art, in world units at scale 1, measured in the bottle's own
// frame: the origin is the inside bottom of the cavity, centred, with y up. Bands stack from
// this origin, so the band height of one liquid unit is `kUnitSize` and a full bottle of four
// units reaches 2.5, half a unit below the rim.
struct BottleGeometry {
  static constexpr float kPixelsPerUnit = 128.0f;

  // The glass: rim across the top, straight walls, rounded bottom.
  static constexpr float kRimWidth = 1.0f;
  static constexpr float kBodyWidth = 0.875f;
  static constexpr float kWall = 0.0625f;
  static constexpr float kBottom = -kWall;          // outside of the glass bottom
  static constexpr float kTop = 3.1875f;            // top of the rim
  static constexpr float kHeight = kTop - kBottom;  // 3.25
  static constexpr float kRimHeight = 0.1875f;

  // The cavity the liquid fills, and so the width of every band.
  static constexpr float kCavityWidth = kBodyWidth - 2 * kWall;  // 0.75
  static constexpr float kCavityCornerRadius = 0.25f;

  // Suggested settings of the band template: `UnitSize` and `BTMRendererSize`.
  static constexpr float kUnitSize = 0.625f;
  static constexpr float kBottomPieceHeight = kCavityCornerRadius;

  // The pouring lips, `leftPoint` at (-kLipX, kTop) and `rightPoint` at (kLipX, kTop): the
  // inner edges of the mouth, where a stream leaves a tilted bottle.
  static constexpr float kLipX = kCavityWidth / 2;

  // The falling stream: this wide, one unit long at scale 1, hanging down from its origin.
  static constexpr float kStreamWidth = 0.15625f;
};

}  // namespace content
