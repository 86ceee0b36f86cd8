#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "rules/PackedBottle.h"

namespace rules {

// Moves the units of a packed bottle, one byte each, to fields of `bits` bits each and back:
// the stored states need only as many bits per unit as their colours, and a table of
// millions of states is read and written once per pour tried. Pairs of fields, then pairs
// of pairs, then halves close up in three steps whatever the capacity, where a loop over
// the units took most of the search's time.
class BottleCodec {
 public:
  explicit BottleCodec(int bits)
      : bits_(bits),
        unit_mask_(mask(bits)),
        low1_(lanes(mask(bits), 16)),
        high1_(lanes(mask(bits) << bits, 16)),
        low2_(lanes(mask(2 * bits), 32)),
        high2_(lanes(mask(2 * bits) << (2 * bits), 32)),
        low4_(mask(4 * bits)),
        high4_(mask(8 * bits) & ~mask(4 * bits)) {
    for (std::size_t width = 0; width < counts_.size(); ++width) {
      counts_[width] = static_cast<std::uint8_t>((width + bits - 1) / bits);
    }
  }

  // Every unit's code must fit in `bits` bits.
  std::uint64_t squeeze(packed::Bottle b) const {
    std::uint64_t x = b;
    x = (x & 0x00FF00FF00FF00FFull) | ((x & 0xFF00FF00FF00FF00ull) >> (8 - bits_));
    x = (x & 0x0000FFFF0000FFFFull) | ((x & 0xFFFF0000FFFF0000ull) >> (16 - 2 * bits_));
    return (x & 0x00000000FFFFFFFFull) | ((x & 0xFFFFFFFF00000000ull) >> (32 - 4 * bits_));
  }

  // The units and one unit of squeezed fields, read without spreading them: most bottles of
  // a state are only looked at, never poured.
  int unit_count(std::uint64_t x) const { return counts_[std::bit_width(x)]; }
  unsigned unit(std::uint64_t x, int k) const {
    return static_cast<unsigned>((x >> (k * bits_)) & unit_mask_);
  }

  packed::Bottle spread(std::uint64_t x) const {
    x = (x & low4_) | ((x & high4_) << (32 - 4 * bits_));
    x = (x & low2_) | ((x & high2_) << (16 - 2 * bits_));
    return (x & low1_) | ((x & high1_) << (8 - bits_));
  }

 private:
  static std::uint64_t mask(int bits) {
    return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
  }
  // `pattern` repeated every `width` bits.
  static std::uint64_t lanes(std::uint64_t pattern, int width) {
    std::uint64_t x = 0;
    for (int at = 0; at < 64; at += width) x |= pattern << at;
    return x;
  }

  int bits_;
  std::uint64_t unit_mask_;
  std::uint64_t low1_;
  std::uint64_t high1_;
  std::uint64_t low2_;
  std::uint64_t high2_;
  std::uint64_t low4_;
  std::uint64_t high4_;
  // Units of a field by its bit width.
  std::array<std::uint8_t, 65> counts_{};
};

}  // namespace rules
