#pragma once

namespace engine {

// A pair of whole numbers: a grid cell, or an integer range written as (min, max).
struct IntVec2 {
  int x = 0, y = 0;

  constexpr IntVec2() = default;
  constexpr IntVec2(int x_, int y_) : x(x_), y(y_) {}
  constexpr bool operator==(const IntVec2&) const = default;
};

}  // namespace engine
