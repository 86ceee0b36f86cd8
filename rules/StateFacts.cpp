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
  sources_.clear();
  // A full bottle has a unit in its highest field and every other bottle has none, so the
  // bottles with room sort first, after the empty ones: every colour on top of one is known
  // before the first full bottle is met.
  std::size_t i = 0;
  for (; i < fields.size() && fields[i] == 0; ++i) {
    bottle_[i] = 0;
    count_[i] = 0;
    top_[i] = 0;
    bottom_[i] = 0;
  }
  const bool any_empty = i > 0;
  std::array<std::uint64_t, 4> wanted{};
  const std::size_t with_room = i;
  for (; i < fields.size(); ++i) {
    const std::uint64_t f = fields[i];
    const int count = codec.unit_count(f);
    if (count == capacity) break;
    const unsigned top = codec.unit(f, count - 1);
    count_[i] = count;
    top_[i] = top;
    bottom_[i] = codec.unit(f, 0);
    ++bottoms_[bottom_[i]];
    wanted[top / 64] |= std::uint64_t{1} << (top % 64);
    sources_.push_back(static_cast<std::uint8_t>(i));
  }
  const std::size_t full = i;
  for (; i < fields.size(); ++i) {
    const std::uint64_t f = fields[i];
    const unsigned top = codec.unit(f, capacity - 1);
    count_[i] = capacity;
    top_[i] = top;
    bottom_[i] = codec.unit(f, 0);
    ++bottoms_[bottom_[i]];
    if (any_empty || (wanted[top / 64] >> (top % 64) & 1) != 0) {
      sources_.push_back(static_cast<std::uint8_t>(i));
    }
  }
  for (const std::size_t k : sources_) {
    const packed::Bottle b = codec.spread(fields[k]);
    const unsigned top = top_[k];
    const int count = count_[k];
    const packed::Bottle same = b ^ (packed::Bottle{top} * 0x0101010101010101ull);
    const int run = std::countl_zero(same << (64 - 8 * count)) / 8;
    bottle_[k] = b;
    run_[k] = run < count ? run : count;
    top_units_[top] += run_[k];
    covering_[top] += run_[k] < count ? 1 : 0;
  }
  // Of a run of equal bottles only the first is listed.
  for (std::size_t k = full; k-- > with_room;) {
    if (k > 0 && fields[k - 1] == fields[k]) continue;
    next_[k] = head_[top_[k]];
    head_[top_[k]] = static_cast<int>(k);
  }
}

}  // namespace rules
