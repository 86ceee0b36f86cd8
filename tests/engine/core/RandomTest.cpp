/*
 * Checks that a seed fixes the sequence of numbers and that drawn values stay within their range.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

using engine::Random;

TEST(Random, SameSeedSameSequence) {
  Random::seed(42);
  int a[8];
  for (int& v : a) v = Random::range(0, 1000);
  Random::seed(42);
  for (int v : a) EXPECT_EQ(v, Random::range(0, 1000));
}

TEST(Random, IntegerRangeIsHalfOpenAndDegenerateGivesMin) {
  Random::seed(7);
  // The lower end must really come up; with three possible values, 2000 draws leave no real doubt.
  bool saw_low = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    saw_low |= v == 3;
  }
  EXPECT_TRUE(saw_low);
  EXPECT_EQ(Random::range(5, 5), 5);
  // A range whose end lies below its start gives the start, like an empty one.
  EXPECT_EQ(Random::range(9, 2), 9);
  EXPECT_EQ(Random::range(-3, -2), -3);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
  Random::seed(1);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::range(1.0f, 60.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 60.0f);
  }
  EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
}
