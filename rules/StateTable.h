#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "rules/BottleCodec.h"
#include "rules/PackedBottle.h"

namespace rules {

// The states a search has met, each stored once and found again by content. A state is
// kept whole, packed to as few bits per unit as its colours need and whole bytes per bottle,
// rather than as a hash alone, so that a collision can never make a solvable board look
// unsolvable.
class StateTable {
 public:
  // `width`: bottles in every state; `capacity`: units per bottle; `largest_code`: the
  // largest colour id + 1 that any state holds.
  StateTable(std::size_t width, int capacity, unsigned largest_code);

  // The index of `state`, adding it when it is new; the flag tells whether it was added.
  std::pair<std::uint32_t, bool> insert(std::span<const packed::Bottle> state);
  // The same in steps, so that a caller with several states to add can have the memory
  // they will probe fetched while it works out the next, and can keep the bottles it did
  // not pour squeezed: `squeeze` gives a bottle's stored fields, which sort as the bottles
  // do; `encode` writes the key of a state's squeezed bottles into `key`, `words()` long,
  // and returns its hash; `prefetch` asks for its slot; `insert_key` adds the key.
  std::uint64_t squeeze(packed::Bottle b) const { return codec_.squeeze(b); }
  std::uint32_t encode(std::span<const std::uint64_t> fields, std::span<std::uint64_t> key) const;
  // The key of sorted `fields` once a pour has made the bottles at `from` and `to`
  // `source` and `target`, in sorted order again; the same as `encode` of that state.
  std::uint32_t encode_pour(std::span<const std::uint64_t> fields, std::size_t from, std::size_t to,
                            std::uint64_t source, std::uint64_t target,
                            std::span<std::uint64_t> key) const;
  void prefetch(std::uint32_t hash) const;
  std::pair<std::uint32_t, bool> insert_key(std::span<const std::uint64_t> key, std::uint32_t hash);
  std::size_t words() const { return words_; }
  // The bottles of the stored state at `index` as they are stored, squeezed, into `fields`,
  // which must hold `width`; `codec` reads and spreads them.
  void read(std::uint32_t index, std::span<std::uint64_t> fields) const;
  const BottleCodec& codec() const { return codec_; }
  std::size_t size() const { return count_; }
  // Bytes held by the table's storage.
  std::size_t bytes() const;
  // The bytes it may allocate beside those it holds while `more` states are added.
  std::size_t extra_bytes(std::size_t more) const;

 private:
  // A state's index + 1 (0 for a free slot) beside its hash, so that most probes that miss
  // are told apart without reading the stored state.
  struct Slot {
    std::uint32_t entry;
    std::uint32_t hash;
  };

  static std::uint32_t hash(std::span<const std::uint64_t> key);
  static bool same_key(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b);
  std::span<const std::uint64_t> key_at(std::uint32_t index) const;
  void grow();

  std::size_t width_;
  int capacity_;
  int bits_per_unit_;
  int bytes_per_bottle_;
  std::size_t words_;
  BottleCodec codec_;
  std::size_t count_ = 0;
  // The states' keys in blocks of about 64 KB, so that adding one never moves the others
  // and never holds the whole table twice while it grows.
  std::size_t keys_per_block_;
  std::vector<std::unique_ptr<std::uint64_t[]>> blocks_;
  // Open addressing, at most half full; a slot's place is its hash modulo the size.
  std::vector<Slot> slots_;
  std::vector<std::uint64_t> scratch_;
};

}  // namespace rules
