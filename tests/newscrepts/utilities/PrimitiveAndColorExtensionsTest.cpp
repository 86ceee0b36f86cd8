/*
 * Checks zeroing the low decimal digits of an int, and replacing a colour's alpha while its other
 * channels stay exactly equal.
 */
#include <gtest/gtest.h>

#include <climits>

#include "newscrepts/ColorExtensions.h"
#include "newscrepts/PrimitiveExtensions.h"

TEST(PrimitiveFloorTo, TruncatesTowardZero) {
  // The digit is how many low digits become zero: 1234 with 2 gives 1200. Negative values move up
  // toward zero, so -1234 gives -1200, not -1300. Too large a digit gives 0, and a negative one
  // leaves the value unchanged.
  const struct {
    int value, digit, expected;
  } cases[] = {
      {1234, 2, 1200},
      {-1234, 2, -1200},
      {1234, 0, 1234},
      {1999, 3, 1000},
      {999, 3, 0},
      {-5, 1, 0},
      {INT_MAX, 9, 2000000000},
      {INT_MIN, 9, -2000000000},
      {INT_MIN, 0, INT_MIN},
      // Past the powers an int can hold, and fractional ones.
      {INT_MAX, 10, 0},
      {1234, 40, 0},
      {1234, -1, 1234},
      {-1234, -8, -1234},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrimitiveExtensions::FloorTo(c.value, c.digit), c.expected)
        << "FloorTo(" << c.value << ", " << c.digit << ")";
  }
}

TEST(ColorWithAlpha, ReplacesOnlyTheAlpha) {
  const engine::Color base{0.2f, 0.4f, 0.6f, 0.8f};
  for (const float alpha : {0.0f, 0.5f, 1.0f}) {
    EXPECT_EQ(ColorExtensions::WithAlpha(base, alpha), (engine::Color{0.2f, 0.4f, 0.6f, alpha}));
  }
  EXPECT_EQ(ColorExtensions::WithAlpha(engine::Color::hex(0xff8000), 0),
            engine::Color::hex(0xff8000, 0));
}
