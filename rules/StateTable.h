#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "rules/PackedBottle.h"

namespace rules {

// The states a search has met, each stored once, back to back, and found again by
// content. We keep whole states rather than hashes alone so that a collision can never
// make a solvable level look unsolvable.
class StateTable {
 public:
  // `width`: the number of bottles in every state.
  explicit StateTable(std::size_t width);

  // The index of `state`, adding it when it is new; the flag tells whether it was added.
  std::pair<std::uint32_t, bool> insert(std::span<const packed::Bottle> state);
  // The stored state at `index`; the view is invalidated by the next insert.
  std::span<const packed::Bottle> at(std::uint32_t index) const;
  std::size_t size() const { return hashes_.size(); }

 private:
  static std::uint64_t hash(std::span<const packed::Bottle> state);
  void grow();

  std::size_t width_;
  std::vector<packed::Bottle> cells_;
  std::vector<std::uint64_t> hashes_;
  // Open addressing: a state's index + 1, 0 for a free slot.
  std::vector<std::uint32_t> slots_;
};

}  // namespace rules
