#pragma once
#include <vector>

#include "platform/Vec2.h"

// Liquid inside a glass cut by level surfaces, worked out in the glass's own frame. Outlines
// are convex polygons, counter-clockwise; a surface is the line where dot(p, up) == level.
struct LiquidCut {
  // The inside of a glass `width` across, open at `height`, its bottom corners rounded with
  // `radius`; the origin is the middle of the bottom.
  static std::vector<engine::Vec2> Cavity(float width, float height, float radius);
  static float Area(const std::vector<engine::Vec2>& outline);
  // The part of `outline` at or below the surface.
  static std::vector<engine::Vec2> Below(const std::vector<engine::Vec2>& outline, engine::Vec2 up,
                                         float level);
  // The part of `outline` at or above the surface.
  static std::vector<engine::Vec2> Above(const std::vector<engine::Vec2>& outline, engine::Vec2 up,
                                         float level);
  // The level whose surface leaves `area` of `outline` below it.
  static float LevelFor(const std::vector<engine::Vec2>& outline, engine::Vec2 up, float area);
};
