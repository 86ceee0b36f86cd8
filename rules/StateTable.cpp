#include "rules/StateTable.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "rules/GrowthBytes.h"

namespace rules {

StateTable::StateTable(std::size_t width, int capacity, unsigned largest_code)
    : width_(width),
      capacity_(capacity),
      bits_per_unit_(std::max(1, static_cast<int>(std::bit_width(largest_code)))),
      bytes_per_bottle_((bits_per_unit_ * capacity + 7) / 8),
      // The last bottle is written and read as a whole word like the others.
      words_(((std::max<std::size_t>(width, 1) - 1) * bytes_per_bottle_ + 8 + 7) / 8),
      codec_(bits_per_unit_),
      slots_(1024, Slot{0, 0}),
      scratch_(words_) {
  keys_per_block_ =
      std::max<std::size_t>(1, (std::size_t{64} << 10) / (words_ * sizeof(std::uint64_t)));
}

namespace {

// Bottles are stored a whole number of bytes each, so that each is written and read with
// one unaligned word, where packing them to the bit took most of the time of a pour tried.
static_assert(std::endian::native == std::endian::little,
              "a bottle's bytes are written low byte first");

// Appends bottles to a key one after the other. A word written past its bottle writes the
// zero bytes above it, which the next bottle writes over; the last word is cleared first for
// the bytes past the last bottle's word.
class KeyWriter {
 public:
  KeyWriter(std::span<std::uint64_t> key, int bytes_per_bottle)
      : at_(reinterpret_cast<unsigned char*>(key.data())), step_(bytes_per_bottle) {
    key.back() = 0;
  }

  void append(std::uint64_t bottle) {
    std::memcpy(at_, &bottle, sizeof bottle);
    at_ += step_;
  }

 private:
  unsigned char* at_;
  std::ptrdiff_t step_;
};

}  // namespace

std::uint32_t StateTable::encode(std::span<const std::uint64_t> fields,
                                 std::span<std::uint64_t> key) const {
  KeyWriter writer(key, bytes_per_bottle_);
  for (const std::uint64_t bottle : fields) writer.append(bottle);
  return hash(key);
}

std::uint32_t StateTable::encode_pour(std::span<const std::uint64_t> fields, std::size_t from,
                                      std::size_t to, std::uint64_t source, std::uint64_t target,
                                      std::span<std::uint64_t> key) const {
  // The other bottles keep their order, so the two new ones are merged in as the key is
  // written, rather than sorting a copy of the state first.
  std::uint64_t next = std::min(source, target);
  const std::uint64_t last = std::max(source, target);
  int pending = 2;
  KeyWriter writer(key, bytes_per_bottle_);
  // The bottles around the two poured ones, block by block, so that no bottle is asked
  // whether it is one of them.
  const auto merge = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      for (; pending > 0 && next <= fields[i]; --pending) {
        writer.append(next);
        next = last;
      }
      writer.append(fields[i]);
    }
  };
  const std::size_t lo = std::min(from, to);
  const std::size_t hi = std::max(from, to);
  merge(0, lo);
  merge(lo + 1, hi);
  merge(hi + 1, fields.size());
  for (; pending > 0; --pending) {
    writer.append(next);
    next = last;
  }
  return hash(key);
}

void StateTable::prefetch(std::uint32_t hash) const {
  __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

void StateTable::read(std::uint32_t index, std::span<std::uint64_t> fields) const {
  const auto* at = reinterpret_cast<const unsigned char*>(key_at(index).data());
  const int bits_per_bottle = bits_per_unit_ * capacity_;
  const std::uint64_t mask =
      bits_per_bottle == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits_per_bottle) - 1;
  for (std::uint64_t& field : fields) {
    std::memcpy(&field, at, sizeof field);
    field &= mask;
    at += bytes_per_bottle_;
  }
}

std::uint32_t StateTable::hash(std::span<const std::uint64_t> key) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const std::uint64_t word : key) {
    h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
  }
  h *= 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>(h ^ (h >> 29));
}

std::span<const std::uint64_t> StateTable::key_at(std::uint32_t index) const {
  const std::size_t block = index / keys_per_block_;
  return {blocks_[block].get() + (index % keys_per_block_) * words_, words_};
}

// Keys are a few words long: a plain loop the compiler unrolls beats a call to compare
// memory, which the look-up of every child made.
bool StateTable::same_key(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b) {
  std::uint64_t differ = 0;
  for (std::size_t k = 0; k < a.size(); ++k) differ |= a[k] ^ b[k];
  return differ == 0;
}

std::pair<std::uint32_t, bool> StateTable::insert(std::span<const packed::Bottle> state) {
  std::vector<std::uint64_t> fields(state.size());
  std::ranges::transform(state, fields.begin(), [this](packed::Bottle b) { return squeeze(b); });
  const std::uint32_t h = encode(fields, scratch_);
  return insert_key(scratch_, h);
}

std::pair<std::uint32_t, bool> StateTable::insert_key(std::span<const std::uint64_t> key,
                                                      std::uint32_t h) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = h & mask;; slot = (slot + 1) & mask) {
    const Slot found = slots_[slot];
    if (found.entry == 0) {
      // Room is made before the state is counted, so a failed allocation leaves the table
      // as it was.
      if ((count_ + 1) * 2 > slots_.size()) {
        grow();
        return insert_key(key, h);
      }
      const auto index = static_cast<std::uint32_t>(count_);
      if (count_ % keys_per_block_ == 0) {
        blocks_.push_back(std::make_unique<std::uint64_t[]>(keys_per_block_ * words_));
      }
      std::ranges::copy(key, blocks_.back().get() + (count_ % keys_per_block_) * words_);
      slots_[slot] = {index + 1, h};
      ++count_;
      return {index, true};
    }
    if (found.hash == h && same_key(key_at(found.entry - 1), key)) {
      return {found.entry - 1, false};
    }
  }
}

void StateTable::grow() {
  std::vector<Slot> slots(slots_.size() * 2, Slot{0, 0});
  const std::size_t mask = slots.size() - 1;
  for (const Slot& old : slots_) {
    if (old.entry == 0) continue;
    std::size_t slot = old.hash & mask;
    while (slots[slot].entry != 0) slot = (slot + 1) & mask;
    slots[slot] = old;
  }
  slots_ = std::move(slots);
}

std::size_t StateTable::bytes() const {
  return blocks_.size() * keys_per_block_ * words_ * sizeof(std::uint64_t) +
         blocks_.capacity() * sizeof(blocks_[0]) + slots_.capacity() * sizeof(Slot);
}

std::size_t StateTable::extra_bytes(std::size_t more) const {
  const std::size_t slots_needed = (count_ + more) * 2;
  std::size_t slots = slots_.size();
  while (slots < slots_needed) slots *= 2;
  const std::size_t slot_bytes = slots > slots_.size() ? slots * sizeof(Slot) : 0;
  // New keys take whole blocks of their own, held at once, and the list of blocks may grow.
  const std::size_t blocks =
      (count_ % keys_per_block_ + more + keys_per_block_ - 1) / keys_per_block_;
  const std::size_t key_bytes = blocks * keys_per_block_ * words_ * sizeof(std::uint64_t) +
                                growth::extra_bytes(blocks_, blocks);
  return std::max(key_bytes, slot_bytes);
}

}  // namespace rules
