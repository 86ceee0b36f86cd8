#include "rules/StateTable.h"

#include <algorithm>
#include <bit>

namespace rules {

StateTable::StateTable(std::size_t width, int capacity, unsigned largest_code)
    : width_(width),
      capacity_(capacity),
      bits_per_unit_(std::max(1, static_cast<int>(std::bit_width(largest_code)))),
      words_((width * capacity * bits_per_unit_ + 63) / 64),
      slots_(1024, 0),
      scratch_(std::max<std::size_t>(words_, 1)) {
  words_ = scratch_.size();
}

void StateTable::encode(std::span<const packed::Bottle> state) {
  std::ranges::fill(scratch_, 0);
  const int bits_per_bottle = bits_per_unit_ * capacity_;
  std::size_t bit = 0;
  for (const packed::Bottle b : state) {
    // Squeeze the bottle's bytes to their fields first, then append the whole bottle.
    std::uint64_t bottle = 0;
    for (int k = 0; k < capacity_; ++k) {
      bottle |= static_cast<std::uint64_t>(packed::unit(b, k)) << (k * bits_per_unit_);
    }
    const std::size_t shift = bit % 64;
    scratch_[bit / 64] |= bottle << shift;
    // A bottle that straddles two words continues in the next one.
    if (shift + bits_per_bottle > 64) scratch_[bit / 64 + 1] |= bottle >> (64 - shift);
    bit += bits_per_bottle;
  }
}

void StateTable::read(std::uint32_t index, std::span<packed::Bottle> out) const {
  const std::span<const std::uint64_t> key = key_at(index);
  const std::uint64_t mask = (std::uint64_t{1} << bits_per_unit_) - 1;
  std::size_t bit = 0;
  for (packed::Bottle& b : out) {
    b = 0;
    for (int k = 0; k < capacity_; ++k, bit += bits_per_unit_) {
      std::uint64_t code = key[bit / 64] >> (bit % 64);
      if (bit % 64 + bits_per_unit_ > 64) code |= key[bit / 64 + 1] << (64 - bit % 64);
      b |= (code & mask) << (8 * k);
    }
  }
}

std::uint64_t StateTable::hash(std::span<const std::uint64_t> key) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const std::uint64_t word : key) {
    h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
  }
  h *= 0x94d049bb133111ebull;
  return h ^ (h >> 29);
}

std::span<const std::uint64_t> StateTable::key_at(std::uint32_t index) const {
  return {keys_.data() + static_cast<std::size_t>(index) * words_, words_};
}

std::pair<std::uint32_t, bool> StateTable::insert(std::span<const packed::Bottle> state) {
  encode(state);
  const std::uint64_t full = hash(scratch_);
  const auto h = static_cast<std::uint32_t>(full >> 32);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = full & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0) {
      const auto index = static_cast<std::uint32_t>(hashes_.size());
      slots_[slot] = index + 1;
      hashes_.push_back(h);
      keys_.insert(keys_.end(), scratch_.begin(), scratch_.end());
      if (hashes_.size() * 2 > slots_.size()) grow();
      return {index, true};
    }
    if (hashes_[entry - 1] == h && std::ranges::equal(key_at(entry - 1), scratch_)) {
      return {entry - 1, false};
    }
  }
}

void StateTable::grow() {
  std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t index = 0; index < hashes_.size(); ++index) {
    std::size_t slot = hash(key_at(index)) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = index + 1;
  }
  slots_ = std::move(slots);
}

std::size_t StateTable::bytes() const {
  return keys_.capacity() * sizeof(std::uint64_t) + hashes_.capacity() * sizeof(std::uint32_t) +
         slots_.capacity() * sizeof(std::uint32_t);
}

}  // namespace rules
