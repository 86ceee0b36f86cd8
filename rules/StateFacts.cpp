#include "rules/StateFacts.h"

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
    bottoms_[bottom_[i]] = 0;
  }
  for (std::size_t i = 0; i < state.size(); ++i) {
    const packed::Bottle b = state[i];
    count_[i] = packed::unit_count(b);
    run_[i] = packed::top_run(b);
    top_[i] = packed::top_code(b);
    bottom_[i] = packed::unit(b, 0);
    if (b != 0) ++bottoms_[bottom_[i]];
  }
  for (std::size_t k = state.size(); k-- > 0;) {
    const bool repeat = k > 0 && state[k - 1] == state[k];
    if (state[k] == 0 || count_[k] >= capacity || repeat) continue;
    next_[k] = head_[top_[k]];
    head_[top_[k]] = static_cast<int>(k);
  }
}

}  // namespace rules
