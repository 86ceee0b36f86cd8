// The search looks for pours only out of the bottles the facts name as sources, and trusts
// their runs and colour totals: a legal pour whose source is left out would be lost, and a
// proof of unwinnability would be false. One object learns state after state, as in a
// search, so that what the last state left behind shows too.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/BottleCodec.h"
#include "rules/PackedBottle.h"
#include "rules/StateFacts.h"

using rules::StateFacts;
namespace packed = rules::packed;

namespace {

// Sorted bottles of random fill over a few colour codes, so that tops match often; some
// states are full but for one unit, some have empty bottles.
std::vector<packed::Bottle> random_state(std::mt19937& random, std::size_t bottles, int capacity,
                                         unsigned codes) {
  std::vector<packed::Bottle> state(bottles);
  const bool crowded = random() % 2 == 0;
  for (packed::Bottle& b : state) {
    const int count = crowded ? capacity - static_cast<int>(random() % 4 == 0)
                              : static_cast<int>(random() % (capacity + 1));
    for (int k = 0; k < count; ++k) b |= packed::Bottle{1 + random() % codes} << (8 * k);
  }
  std::ranges::sort(state);
  return state;
}

}  // namespace

TEST(StateFacts, EveryPourLeavesANamedSourceWhoseFactsAreRight) {
  constexpr int kCapacity = 4;
  constexpr unsigned kCodes = 5;
  std::mt19937 random(7);
  // Fields of 3 bits, as the table stores these colours.
  const rules::BottleCodec codec(3);
  StateFacts facts(9, kCodes);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::vector<packed::Bottle> state = random_state(random, 9, kCapacity, kCodes);
    std::vector<std::uint64_t> fields(state.size());
    std::ranges::transform(state, fields.begin(),
                           [&](packed::Bottle b) { return codec.squeeze(b); });
    facts.learn(fields, codec, kCapacity);
    const std::vector<std::uint8_t>& sources = facts.sources();
    ASSERT_TRUE(std::ranges::is_sorted(sources));
    const auto named = [&](std::size_t i) { return std::ranges::count(sources, i) == 1; };
    for (std::size_t i = 0; i < state.size(); ++i) {
      for (std::size_t j = 0; j < state.size(); ++j) {
        if (i != j && packed::pour_amount(state[i], state[j], kCapacity) > 0) {
          ASSERT_TRUE(named(i)) << "trial " << trial << ": " << i << " -> " << j;
        }
      }
    }
    for (std::size_t i = 0; i < state.size(); ++i) {
      if (state[i] == 0) {
        ASSERT_EQ(facts.bottle(i), 0u);
      }
    }
    for (const std::size_t i : sources) {
      const unsigned code = packed::top_code(state[i]);
      ASSERT_EQ(facts.bottle(i), state[i]);
      ASSERT_EQ(facts.top(i), code);
      ASSERT_EQ(facts.run(i), packed::top_run(state[i]));
      ASSERT_EQ(facts.count(i), packed::unit_count(state[i]));
      int units = 0;
      int covering = 0;
      int bottoms = 0;
      for (const packed::Bottle b : state) {
        if (b != 0 && packed::top_code(b) == code) {
          units += packed::top_run(b);
          covering += packed::top_run(b) < packed::unit_count(b) ? 1 : 0;
        }
        bottoms += b != 0 && packed::unit(b, 0) == code ? 1 : 0;
      }
      ASSERT_EQ(facts.top_units(code), units) << "trial " << trial << ", bottle " << i;
      ASSERT_EQ(facts.covering(code), covering) << "trial " << trial << ", bottle " << i;
      ASSERT_EQ(facts.bottoms(code), bottoms) << "trial " << trial << ", bottle " << i;
      // The targets of its colour: the first of each run of equal bottles with room.
      std::vector<int> listed;
      for (int j = facts.first_with_top(code); j >= 0; j = facts.next_with_top(j)) {
        listed.push_back(j);
      }
      std::vector<int> expected;
      for (std::size_t j = 0; j < state.size(); ++j) {
        const bool repeat = j > 0 && state[j - 1] == state[j];
        if (state[j] != 0 && packed::top_code(state[j]) == code &&
            packed::unit_count(state[j]) < kCapacity && !repeat) {
          expected.push_back(static_cast<int>(j));
        }
      }
      ASSERT_EQ(listed, expected) << "trial " << trial << ", colour code " << code;
    }
  }
}
