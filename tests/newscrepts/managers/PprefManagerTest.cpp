/*
 * Checks how booleans are kept as integers: SetBool writes 1 or 0, and GetBool takes 1 as true and
 * the other stored numbers tried here as false.
 */
#include <gtest/gtest.h>

#include <optional>

#include "newscrepts/Ppref_Manager.h"
#include "tests/support/Harness.h"

using testing_support::Harness;

TEST(Ppref_Manager, OnlyAStoredOneReadsAsTrue) {
  struct Case {
    std::optional<int> stored;
    bool fallback;
    bool expected;
  };
  // The fallback counts only while the key is absent: a stored 0 with a fallback of true still
  // reads false.
  const Case cases[] = {
      {1, false, true},  {0, true, false},           {2, true, false},
      {-1, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
  };
  Harness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing") << ", default "
                 << c.fallback);
    // The cases share one store, so a value left by the previous case would spoil the absent ones.
    h.store().delete_all();
    if (c.stored) h.store().set_int("flag", *c.stored);
    EXPECT_EQ(Ppref_Manager::GetBool("flag", c.fallback), c.expected);
  }
}

TEST(Ppref_Manager, BooleansAreStoredAsOneAndZero) {
  Harness h;
  Ppref_Manager::SetBool("flag", true);
  EXPECT_EQ(h.store().get_int("flag", -1), 1);
  Ppref_Manager::SetBool("flag", false);
  EXPECT_EQ(h.store().get_int("flag", -1), 0);
}
