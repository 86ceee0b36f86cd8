#include "rules/StateTable.h"

#include <algorithm>

namespace rules {

StateTable::StateTable(std::size_t width) : width_(width), slots_(1024, 0) {}

std::uint64_t StateTable::hash(std::span<const packed::Bottle> state) {
  std::uint64_t h = 0x243f6a8885a308d3ULL;
  for (packed::Bottle b : state) h = (h ^ b) * 0x100000001b3ULL + (h >> 29);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  return h ^ (h >> 33);
}

std::pair<std::uint32_t, bool> StateTable::insert(std::span<const packed::Bottle> state) {
  const std::uint64_t h = hash(state);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = h & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0) {
      const auto index = static_cast<std::uint32_t>(hashes_.size());
      slots_[slot] = index + 1;
      hashes_.push_back(h);
      cells_.insert(cells_.end(), state.begin(), state.end());
      if (hashes_.size() * 2 > slots_.size()) grow();
      return {index, true};
    }
    if (hashes_[entry - 1] == h && std::ranges::equal(at(entry - 1), state)) {
      return {entry - 1, false};
    }
  }
}

std::span<const packed::Bottle> StateTable::at(std::uint32_t index) const {
  return {cells_.data() + index * width_, width_};
}

void StateTable::grow() {
  std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t index = 0; index < hashes_.size(); ++index) {
    std::size_t slot = hashes_[index] & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = index + 1;
  }
  slots_ = std::move(slots);
}

}  // namespace rules
