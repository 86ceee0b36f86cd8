#include "rules/StateFacts.h"

#include <algorithm>
#include <bit>

namespace rules {

StateFacts::StateFacts(std::size_t bottles, unsigned largest_code)
    : bottle_(bottles),
      count_(bottles),
      run_(bottles),
      top_(bottles),
      bottom_(bottles),
      next_(bottles, -1),
      codes_(std::min<std::size_t>(largest_code + 1, 256)) {
  sources_.reserve(bottles);
  head_.fill(-1);
}

void StateFacts::learn(std::span<const std::uint64_t> fields, const BottleCodec& codec,
                       int capacity) {
  // Only the codes the board holds are ever touched, and boards hold few colours: clearing
  // those in wide stores costs less than clearing per bottle.
  std::fill_n(head_.begin(), codes_, -1);
  std::fill_n(top_units_.begin(), codes_, 0);
  std::fill_n(covering_.begin(), codes_, 0);
  std::fill_n(bottoms_.begin(), codes_, 0);
  std::array<std::uint64_t, 4> wanted{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::uint64_t f = fields[i];
    // The count is worked out once and the top from it, where the helpers for one fact each
    // would count the units again.
    const int count = codec.unit_count(f);
    const unsigned top = count == 0 ? 0 : codec.unit(f, count - 1);
    count_[i] = count;
    top_[i] = top;
    bottom_[i] = codec.unit(f, 0);
    if (f != 0) ++bottoms_[bottom_[i]];
    if (f != 0 && count < capacity) wanted[top / 64] |= std::uint64_t{1} << (top % 64);
  }
  // Empty bottles sort first.
  const bool any_empty = !fields.empty() && fields[0] == 0;
  sources_.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const unsigned top = top_[i];
    if (fields[i] == 0) {
      bottle_[i] = 0;
      continue;
    }
    if (!any_empty && (wanted[top / 64] >> (top % 64) & 1) == 0) continue;
    const packed::Bottle b = codec.spread(fields[i]);
    const int count = count_[i];
    const packed::Bottle same = b ^ (packed::Bottle{top} * 0x0101010101010101ull);
    const int run = std::countl_zero(same << (64 - 8 * count)) / 8;
    bottle_[i] = b;
    run_[i] = run < count ? run : count;
    top_units_[top] += run_[i];
    covering_[top] += run_[i] < count ? 1 : 0;
    sources_.push_back(static_cast<std::uint8_t>(i));
  }
  // Every bottle with room is a source, so the lists need look at no other.
  for (auto s = sources_.rbegin(); s != sources_.rend(); ++s) {
    const std::size_t k = *s;
    const bool repeat = k > 0 && fields[k - 1] == fields[k];
    if (count_[k] >= capacity || repeat) continue;
    next_[k] = head_[top_[k]];
    head_[top_[k]] = static_cast<int>(k);
  }
}

}  // namespace rules
