#include "rules/ModePlan.h"

namespace rules {
namespace {

Tier tier(int colours, int filled, int empty, int count, int candidates) {
  return {{colours, filled, empty, Board::kDefaultCapacity}, count, candidates};
}

}  // namespace

std::vector<ModePlan> shipped_mode_plans() {
  // Easy stays on one row (at most four bottles plus the extra slot) and opens with two
  // colours spread over three bottles; Normal and Hard keep two empty bottles, so every
  // level has room to work, and grow by colours.
  return {
      {"Easy", 0x5eed0001, {}, {tier(2, 3, 1, 8, 50), tier(2, 2, 1, 8, 21), tier(3, 3, 1, 44, 250)}},
      {"Normal", 0x5eed0002, {},
       {tier(5, 5, 2, 20, 100), tier(6, 6, 2, 20, 100), tier(7, 7, 2, 20, 100)}},
      {"Hard", 0x5eed0003, {},
       {tier(8, 8, 2, 12, 80), tier(9, 9, 2, 12, 80), tier(10, 10, 2, 12, 80),
        tier(11, 11, 2, 12, 80), tier(12, 12, 2, 12, 80)}},
  };
}

}  // namespace rules
