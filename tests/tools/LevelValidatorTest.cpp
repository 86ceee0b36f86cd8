/*
 * Runs the validator over one file of five levels with several workers and checks that results and
 * faults come back in file order, whichever level finishes first.
 */
#include <gtest/gtest.h>

#include "tools/LevelValidator.h"

using tools::LevelFile;
using tools::LevelValidator;

TEST(LevelValidator, KeepsFileOrderWhenLevelsAreSolvedTogether) {
  // Levels of very different effort, so the workers finish them out of order.
  const std::string text = R"({"levels": [
    {"no": 1, "map": [{"values": [0, 1, 2, 0]}, {"values": [1, 2, 0, 1]}, {"values": [2, 0, 1, 2]}, {"values": []}, {"values": []}, {"values": []}]},
    {"no": 2, "map": [{"values": [1, 2, 1, 2]}, {"values": [2, 1, 2, 1]}, {"values": []}]},
    {"no": 3, "par": 1, "map": [{"values": [1]}, {"values": [1]}, {"values": []}]},
    {"no": 4, "map": [{"values": [3, 3, 3]}, {"values": [3]}, {"values": []}]},
    {"no": 5, "map": [{"values": [1, 2, 1, 2]}, {"values": [2, 1, 2, 1]}, {"values": []}]}
  ]})";
  const LevelFile file = LevelFile::parse("five.json", text);
  ASSERT_TRUE(file.ok()) << file.errors.front();
  // The empty bottle stays in the map as an empty column, and a level without "par" has an empty
  // optional, so both lists keep one entry per level.
  EXPECT_EQ(file.maps[2], (rules::LevelMap{{1}, {1}, {}}));
  EXPECT_EQ(file.stored_pars, (std::vector<std::optional<int>>{{}, {}, 1, {}, {}}));

  // Level 1 is solved directly to get its expected pours, so no number for it is written into the
  // test.
  const rules::SolveResult alone = rules::Solver().solve(rules::Board::from_level(file.maps[0]));
  ASSERT_TRUE(alone.solved());
  const tools::FileCheck check = LevelValidator({}, 4).check(file);
  ASSERT_EQ(check.levels.size(), 5u);
  std::vector<int> pars;
  for (std::size_t i = 0; i < check.levels.size(); ++i) {
    EXPECT_EQ(check.levels[i].no, static_cast<int>(i) + 1);
    EXPECT_EQ(check.levels[i].map, file.maps[i]);
    // An unsolved level is marked -1, so one comparison covers all five. Level 3 needs one pour,
    // which equals its stored par, and so it adds no fault.
    pars.push_back(check.levels[i].result.solved() ? check.levels[i].result.pours() : -1);
  }
  EXPECT_EQ(pars, (std::vector<int>{alone.pours(), -1, 1, 1, -1}));
  EXPECT_EQ(check.faults, (std::vector<std::string>{
                              "five.json: level 2: cannot be won without the extra bottle",
                              "five.json: level 5: cannot be won without the extra bottle"}));
}
