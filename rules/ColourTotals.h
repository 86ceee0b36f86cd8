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

  // A bottle of `count` units whose top band of colour `code` is `run` long is one band
  // holding every unit of its colour: nothing is gained by moving it.
  bool finished(unsigned code, int run, int count) const {
    return count > 0 && run == count && units[code] == count;
  }
};

}  // namespace rules
