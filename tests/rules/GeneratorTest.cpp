#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/rules/Replay.h"
#include "rules/Generator.h"

using rules::Board;
using rules::Generator;
using rules::LevelShape;
using rules_test::replay;

namespace {

// The level that broke a property, in a form a person can read back.
std::string keep_failing_level(const rules::LevelMap& map, std::uint64_t) {
  return rules::describe(Board::from_level(map));
}

// Every property a shipped level needs, as one message per broken one.
std::string broken_properties(const rules::GeneratedLevel& level, const LevelShape& shape) {
  std::string broken;
  const auto& map = level.map;
  if (static_cast<int>(map.size()) != shape.filled_bottles + shape.empty_bottles + 1) {
    broken += "wrong column count; ";
  }
  if (!map.back().empty()) broken += "the extra bottle is not empty; ";
  std::map<int, int> units;
  for (const rules::Column& column : map) {
    for (int id : column) ++units[id];
  }
  if (static_cast<int>(units.size()) != shape.colours) broken += "wrong colour count; ";
  for (auto [id, count] : units) {
    if (id < 0 || id >= Generator::kPaletteSize) broken += "colour outside the palette; ";
    if (count != shape.capacity) broken += "a colour without a bottle's worth of units; ";
  }
  const Board board = Board::from_level(map, shape.capacity);
  if (board.is_won()) broken += "already won; ";
  try {
    if (!replay(board, level.solution).is_won()) broken += "the solution does not win; ";
  } catch (const std::invalid_argument& e) {
    broken += std::string("the solution breaks the rules: ") + e.what() + "; ";
  }
  if (level.difficulty.moves != static_cast<int>(level.solution.size())) {
    broken += "difficulty does not match the solution; ";
  }
  return broken;
}

}  // namespace

TEST(Generator, GeneratedLevelsAreSolvedWithoutTheExtraBottle) {
  const LevelShape shapes[] = {{2, 3, 1, 4}, {3, 3, 1, 4}, {3, 4, 0, 3}, {6, 6, 2, 4}, {10, 10, 2, 4}};
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Generator generator(seed);
    for (const LevelShape& shape : shapes) {
      const auto level = generator.generate(shape);
      ASSERT_TRUE(level) << "seed " << seed << ": no level for " << shape.colours << " colours";
      const std::string broken = broken_properties(*level, shape);
      if (!broken.empty()) {
        ADD_FAILURE() << "seed " << seed << ": " << broken << "level kept in "
                      << keep_failing_level(level->map, seed);
      }
    }
  }
}

TEST(Generator, SameSeedSameLevels) {
  Generator a(99);
  Generator b(99);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a.generate({5, 5, 2, 4})->map, b.generate({5, 5, 2, 4})->map);
  }
}

TEST(Generator, ModesRiseInDifficultyWithoutRepeats) {
  const rules::ModePlan plan{"Test", 7, {}, {{{2, 3, 1, 4}, 5, 40}, {{3, 3, 1, 4}, 8, 80}, {{4, 4, 2, 4}, 8, 80}}};
  const auto levels = Generator::generate_mode(plan);
  ASSERT_EQ(levels.size(), 21u);
  for (std::size_t i = 1; i < levels.size(); ++i) {
    EXPECT_LE(levels[i - 1].difficulty.moves, levels[i].difficulty.moves) << "level " << i + 1;
    EXPECT_NE(levels[i - 1].map, levels[i].map);
  }
  // The shapes come tier by tier: five 2-colour levels, then eight of 3, then 4 colours.
  std::vector<int> colours;
  for (const auto& level : levels) {
    std::set<int> ids;
    for (const rules::Column& column : level.map) ids.insert(column.begin(), column.end());
    colours.push_back(static_cast<int>(ids.size()));
  }
  EXPECT_EQ(colours, (std::vector<int>{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4}));
}

TEST(Generator, ReportsShapesThatCannotGiveEnoughLevels) {
  // Two colours in two bottles make only a few distinct puzzles.
  const rules::ModePlan plan{"Tiny", 1, {}, {{{2, 2, 1, 4}, 40, 40}}};
  try {
    Generator::generate_mode(plan);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("mode Tiny, tier 1"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Generator(1).generate({13, 13, 2, 4}), std::invalid_argument);
  EXPECT_THROW(Generator(1).generate({3, 2, 2, 4}), std::invalid_argument);
}
