#include <gtest/gtest.h>

#include <random>

#include "rules/BottleCodec.h"

// For every field width, random bottles of every fill squeeze to the fields one after the
// other, bottom unit lowest, and spread back to the same bottle.
TEST(BottleCodec, SqueezesToConsecutiveFieldsAndBack) {
  std::mt19937_64 random(7);
  for (int bits = 1; bits <= 8; ++bits) {
    const rules::BottleCodec codec(bits);
    for (int units = 0; units <= 8; ++units) {
      for (int sample = 0; sample < 50; ++sample) {
        rules::packed::Bottle b = 0;
        std::uint64_t fields = 0;
        for (int k = 0; k < units; ++k) {
          const std::uint64_t code = random() & ((std::uint64_t{1} << bits) - 1);
          b |= code << (8 * k);
          fields |= code << (bits * k);
        }
        SCOPED_TRACE("bits " + std::to_string(bits) + ", bottle " + std::to_string(b));
        EXPECT_EQ(codec.squeeze(b), fields);
        EXPECT_EQ(codec.spread(fields), b);
      }
    }
  }
}
