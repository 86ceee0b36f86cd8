#pragma once
#include <bit>
#include <cstdint>

namespace rules::packed {

// A bottle packed into 64 bits for the solver: unit k (bottom unit 0) is byte k, holding
// its colour id + 1, so 0 means no unit and an empty bottle is 0. Sorting packed bottles
// puts the empty ones first, which the move pruning relies on.
using Bottle = std::uint64_t;

inline constexpr int kMaxCapacity = 8;
inline constexpr int kMaxColour = 254;

inline int unit_count(Bottle b) { return (71 - std::countl_zero(b)) / 8; }

inline unsigned unit(Bottle b, int k) { return static_cast<unsigned>(b >> (8 * k)) & 0xFFu; }

// Colour id + 1 of the top unit; 0 for an empty bottle.
inline unsigned top_code(Bottle b) { return b == 0 ? 0 : unit(b, unit_count(b) - 1); }

// Units in the top band. The units equal to the top one become zero bytes; with the top
// unit moved to the highest byte, the band is the leading zero bytes, at most the units.
inline int top_run(Bottle b) {
  const int count = unit_count(b);
  if (count == 0) return 0;
  const Bottle same = b ^ (Bottle{unit(b, count - 1)} * 0x0101010101010101ull);
  const int run = std::countl_zero(same << (64 - 8 * count)) / 8;
  return run < count ? run : count;
}

inline int band_count(Bottle b) {
  const int count = unit_count(b);
  int bands = count > 0 ? 1 : 0;
  for (int k = 1; k < count; ++k) bands += unit(b, k) != unit(b, k - 1) ? 1 : 0;
  return bands;
}

// Units the pour from `source` into `target` moves; 0 when it is not allowed.
inline int pour_amount(Bottle source, Bottle target, int capacity) {
  if (source == 0) return 0;
  const int room = capacity - unit_count(target);
  if (target != 0 && (top_code(target) != top_code(source) || room <= 0)) return 0;
  const int run = top_run(source);
  return run < room ? run : room;
}

// Moves `amount` top units of `source` onto `target`; the caller checked the pour.
inline void pour(Bottle& source, Bottle& target, int amount) {
  const Bottle code = top_code(source);
  const int source_count = unit_count(source);
  const int target_count = unit_count(target);
  const int kept = source_count - amount;
  source = kept == 0 ? 0 : source & ((Bottle{1} << (8 * kept)) - 1);
  for (int k = 0; k < amount; ++k) target |= code << (8 * (target_count + k));
}

}  // namespace rules::packed
