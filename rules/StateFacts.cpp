#include "rules/StateFacts.h"

#include <bit>

namespace rules {

StateFacts::StateFacts(std::size_t bottles)
    : count_(bottles), run_(bottles), top_(bottles), bottom_(bottles), next_(bottles, -1) {
  head_.fill(-1);
}

void StateFacts::learn(std::span<const packed::Bottle> state, int capacity) {
  // Only the codes on top of or under some bottle of the last state were touched; clearing
  // those alone keeps this linear in the bottles.
  for (std::size_t i = 0; i < state.size(); ++i) {
    head_[top_[i]] = -1;
    top_units_[top_[i]] = 0;
    covering_[top_[i]] = 0;
    bottoms_[bottom_[i]] = 0;
  }
  for (std::size_t i = 0; i < state.size(); ++i) {
    const packed::Bottle b = state[i];
    // The count is worked out once and the top band from it, where the helpers for one
    // fact each would count the units again.
    const int count = packed::unit_count(b);
    const unsigned top = count == 0 ? 0 : packed::unit(b, count - 1);
    const packed::Bottle same = b ^ (packed::Bottle{top} * 0x0101010101010101ull);
    const int run = count == 0 ? 0 : std::countl_zero(same << (64 - 8 * count)) / 8;
    count_[i] = count;
    run_[i] = run < count ? run : count;
    top_[i] = top;
    bottom_[i] = packed::unit(b, 0);
    if (b != 0) ++bottoms_[bottom_[i]];
    top_units_[top] += run_[i];
    covering_[top] += run_[i] < count ? 1 : 0;
  }
  for (std::size_t k = state.size(); k-- > 0;) {
    const bool repeat = k > 0 && state[k - 1] == state[k];
    if (state[k] == 0 || count_[k] >= capacity || repeat) continue;
    next_[k] = head_[top_[k]];
    head_[top_[k]] = static_cast<int>(k);
  }
}

}  // namespace rules
