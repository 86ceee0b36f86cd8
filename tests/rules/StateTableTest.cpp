// The key of a child state is written straight from its parent's sorted bottles with the
// two poured ones merged in; it must be the key of the child sorted from scratch, or the
// table would keep one state twice or take two states for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <random>
#include <vector>

#include "rules/StateTable.h"

using rules::StateTable;

namespace {

struct Shape {
  std::size_t bottles;
  int capacity;
  unsigned largest_code;
};

}  // namespace

TEST(StateTable, KeyOfAPouredStateMatchesTheKeyOfItsSortedBottles) {
  // Bottles that straddle words and ones that fill them exactly; few distinct fields, so
  // that new bottles often equal old ones, land first or last, and the poured two sit side
  // by side.
  for (const Shape shape : {Shape{26, 4, 25}, Shape{5, 2, 3}, Shape{9, 8, 255}, Shape{12, 4, 3}}) {
    const StateTable table(shape.bottles, shape.capacity, shape.largest_code);
    std::mt19937 random(shape.bottles);
    // Every shape gives a bottle at least 4 bits.
    const std::uint64_t limit = 6;
    std::vector<std::uint64_t> key(table.words());
    std::vector<std::uint64_t> expected_key(table.words());
    for (int trial = 0; trial < 2000; ++trial) {
      std::vector<std::uint64_t> fields(shape.bottles);
      for (std::uint64_t& f : fields) f = random() % limit;
      std::ranges::sort(fields);
      const std::size_t from = random() % shape.bottles;
      std::size_t to = random() % (shape.bottles - 1);
      if (to >= from) ++to;
      const std::uint64_t source = random() % limit;
      const std::uint64_t target = random() % limit;

      std::vector<std::uint64_t> child = fields;
      child[from] = source;
      child[to] = target;
      std::ranges::sort(child);
      const std::uint32_t expected = table.encode(child, expected_key);
      const std::uint32_t got = table.encode_pour(fields, from, to, source, target, key);
      ASSERT_EQ(key, expected_key) << "bottles " << shape.bottles << ", trial " << trial;
      ASSERT_EQ(got, expected);
    }
  }
}

// Every state added reads back as it went in, is found again rather than added twice, and
// gets a key of its own whatever the buffer held before: bytes past the last bottle that
// kept old contents would make one state two.
TEST(StateTable, StatesReadBackAndAreFoundAgainWhateverTheKeyBufferHeld) {
  for (const Shape shape : {Shape{26, 4, 25}, Shape{1, 8, 255}, Shape{9, 8, 255}, Shape{7, 3, 6}}) {
    StateTable table(shape.bottles, shape.capacity, shape.largest_code);
    std::mt19937 random(shape.bottles * 31);
    const int bits = std::max(1, static_cast<int>(std::bit_width(shape.largest_code)));
    const std::uint64_t limit = std::uint64_t{1} << std::min(63, bits * shape.capacity);
    std::map<std::vector<std::uint64_t>, std::uint32_t> added;
    std::vector<std::uint64_t> key(table.words());
    for (int trial = 0; trial < 500; ++trial) {
      std::vector<std::uint64_t> fields(shape.bottles);
      // Few values, so that states repeat.
      for (std::uint64_t& f : fields) f = (random() % 4) * (limit / 5) + random() % 3;
      std::ranges::sort(fields);
      std::ranges::fill(key, trial % 2 == 0 ? ~std::uint64_t{0} : 0x5a5a5a5a5a5a5a5aull);
      const auto [index, is_new] = table.insert_key(key, table.encode(fields, key));
      const auto [it, first] = added.try_emplace(fields, index);
      ASSERT_EQ(is_new, first) << "bottles " << shape.bottles << ", trial " << trial;
      ASSERT_EQ(index, it->second);
      std::vector<std::uint64_t> back(shape.bottles);
      table.read(index, back);
      ASSERT_EQ(back, fields) << "bottles " << shape.bottles << ", trial " << trial;
    }
  }
}
