#pragma once
#include <algorithm>
#include <array>
#include <span>

#include "rules/PackedBottle.h"

namespace rules {

// What stays true of every state of one search: how many units each colour has.
struct ColourTotals {
  std::array<int, 256> units{};
  unsigned largest_code = 0;

  explicit ColourTotals(std::span<const packed::Bottle> root) {
    for (const packed::Bottle b : root) {
      for (int k = 0; k < packed::unit_count(b); ++k) {
        const unsigned code = packed::unit(b, k);
        ++units[code];
        largest_code = std::max(largest_code, code);
      }
    }
  }

  bool some_overflow(int capacity) const {
    return std::ranges::any_of(units, [capacity](int n) { return n > capacity; });
  }

  // One band holding every unit of its colour: nothing is gained by moving it.
  bool finished(packed::Bottle b) const {
    return b != 0 && packed::top_run(b) == packed::unit_count(b) &&
           units[packed::top_code(b)] == packed::unit_count(b);
  }
};

}  // namespace rules
