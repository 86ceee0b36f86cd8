#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/BottleCodec.h"
#include "rules/PackedBottle.h"

namespace rules {

// What the search needs to know of each bottle of a sorted state before it tries the pours
// out of it, worked out once per state.
class StateFacts {
 public:
  // `largest_code`: no bottle holds a colour code above it.
  StateFacts(std::size_t bottles, unsigned largest_code);

  // `fields`: the state's bottles as the table stores them, squeezed by `codec`.
  void learn(std::span<const std::uint64_t> fields, const BottleCodec& codec, int capacity);

  // The bottle itself, known only for the sources and the empty bottles.
  packed::Bottle bottle(std::size_t i) const { return bottle_[i]; }

  // Every bottle's count, top and bottom are known; its run only when it is a source.
  int count(std::size_t i) const { return count_[i]; }
  int run(std::size_t i) const { return run_[i]; }
  unsigned top(std::size_t i) const { return top_[i]; }
  // Bottles with this colour code at their bottom.
  int bottoms(unsigned code) const { return bottoms_[code]; }
  // Units of this colour code in top bands, and bottles whose top band of it lies on
  // other colours.
  int top_units(unsigned code) const { return top_units_[code]; }
  int covering(unsigned code) const { return covering_[code]; }

  // The bottles, in order, that some pour may leave: those whose top colour is on top of a
  // bottle with room, or every bottle that holds units when one is empty. Most states have
  // no empty bottle and only a few with room, so the pours are looked for among few.
  const std::vector<std::uint8_t>& sources() const { return sources_; }

  // The first bottle with room whose top has this colour code, then the next such bottle
  // after `i`; -1 at the end. Of a run of equal bottles only the first is listed: they all
  // give the same child.
  int first_with_top(unsigned code) const { return head_[code]; }
  int next_with_top(std::size_t i) const { return next_[i]; }

 private:
  std::vector<packed::Bottle> bottle_;
  std::vector<int> count_;
  std::vector<int> run_;
  std::vector<unsigned> top_;
  std::vector<unsigned> bottom_;
  std::vector<int> next_;
  std::vector<std::uint8_t> sources_;
  std::size_t codes_;
  std::array<int, 256> bottoms_{};
  std::array<int, 256> top_units_{};
  std::array<int, 256> covering_{};
  std::array<int, 256> head_{};
};

}  // namespace rules
