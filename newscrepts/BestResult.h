#pragma once
#include <cstdint>

// The best a player has done on one level: the fewest pours and the most stars of any win,
// each kept on its own, so both may come from different wins. Zero for a level never won
// since results were kept.
struct BestResult {
  std::int32_t moves = 0;
  std::int32_t stars = 0;

  bool Any() const { return stars > 0; }
};
