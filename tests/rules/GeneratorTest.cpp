/*
 * Generates whole modes of levels from small settings and checks them against independent parts:
 * the reference board replays each stored solution, and the solver confirms that its length is the
 * fewest pours. Levels must also be distinct puzzles, follow the shape planned for their place and
 * not get easier along the mode. Further tests cover repeatability from a seed, making a single
 * level from the ones before it, and the errors for bad settings or a level that cannot be found.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "rules/Generator.h"
#include "rules/Solver.h"
#include "tests/rules/Replay.h"

using rules::Board;
using rules::GeneratedLevel;
using rules::Generator;
using rules::GeneratorSettings;
using rules_test::replay;

namespace {

// The ranges hold the values at the first and the last level: over 24 levels the colours rise from
// 2 to 5 and the exchanges from 1 to 6, while the empty bottles fall from 2 to 1. Tests change
// single fields of this valid base.
GeneratorSettings small_mode(std::uint64_t seed) {
  GeneratorSettings settings;
  settings.colours = {2, 5};
  settings.empties = {2, 1};
  settings.scramble = {1, 6};
  settings.count = 24;
  settings.seed = seed;
  return settings;
}

// Every property a level of a mode needs on its own, as one message per broken one.
std::string broken_properties(const GeneratedLevel& level, const rules::LevelShape& shape,
                              const GeneratorSettings& settings) {
  // Faults are collected rather than asserted one by one, so a failing level reports them
  // together. An empty string means that the level passed.
  std::string broken;
  const rules::LevelMap& map = level.map;
  // The shape's column count includes the extra bottle, which is the last column of the map and is
  // left off the board built below.
  if (static_cast<int>(map.size()) != shape.columns()) broken += "wrong column count; ";
  if (!map.back().empty()) broken += "the extra bottle is not empty; ";
  std::map<int, int> units;
  for (const rules::Column& column : map) {
    for (int id : column) ++units[id];
  }
  if (static_cast<int>(units.size()) != shape.colours) broken += "wrong colour count; ";
  for (auto [id, count] : units) {
    if (id < 0 || id >= settings.palette_size) broken += "colour outside the palette; ";
    // With a capacity of 4, each colour needs exactly 4 units. More would not fit in one bottle,
    // so the level could not be won.
    if (count != settings.capacity) broken += "a colour without a bottle's worth of units; ";
  }
  const Board board = Board::from_level(map, settings.capacity);
  if (board.is_won()) broken += "already won; ";
  for (const rules::Column& column : board.columns()) {
    // A full bottle with a single band is already finished, so the player would have nothing to do
    // there. A won board is tested separately, above.
    if (static_cast<int>(column.size()) == settings.capacity && rules::band_count(column) == 1) {
      broken += "a bottle is already complete; ";
    }
  }
  try {
    // The replay throws on a pour the board refuses. Catching that here turns it into one more
    // message and lets the par checks still run.
    if (!replay(board, level.solution).is_won()) broken += "the solution does not win; ";
  } catch (const std::invalid_argument& e) {
    broken += std::string("the solution breaks the rules: ") + e.what() + "; ";
  }
  if (level.par != static_cast<int>(level.solution.size()))
    broken += "par is not the solution's length; ";
  // The stored solution could be legal and still too long, so par is also compared with a fresh
  // solve that does not see that solution.
  const rules::SolveResult fewest = rules::Solver().solve(board);
  if (!fewest.solved() || fewest.pours() != level.par) broken += "par is not the fewest pours; ";
  return broken;
}

// Keeps the maps alone, so that whole runs can be compared with one equality.
std::vector<rules::LevelMap> maps_of(const std::vector<GeneratedLevel>& levels) {
  std::vector<rules::LevelMap> maps;
  for (const GeneratedLevel& level : levels) maps.push_back(level.map);
  return maps;
}

}  // namespace

TEST(Generator, LevelsAreFreshWinnableAndRiseAlongTheMode) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const Generator generator(small_mode(seed));
    const std::vector<GeneratedLevel> levels = generator.generate();
    ASSERT_EQ(levels.size(), 24u);
    std::set<std::vector<rules::Column>> seen;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const std::string where = "seed " + std::to_string(seed) + ", level " + std::to_string(i + 1);
      const rules::LevelShape shape = generator.shape(static_cast<int>(i));
      const std::string broken = broken_properties(levels[i], shape, generator.settings());
      EXPECT_TRUE(broken.empty()) << where << ": " << broken << "in "
                                  << rules::describe(Board::from_level(levels[i].map));
      // The key ignores colour names and bottle order, and insert reports false if an earlier
      // level of this seed had the same one. The 4 is the bottle capacity.
      EXPECT_TRUE(seen.insert(Generator::puzzle_key(levels[i].map, 4)).second)
          << where << ": the same puzzle as an earlier level";
      if (i == 0) continue;
      const rules::LevelShape before = generator.shape(static_cast<int>(i - 1));
      EXPECT_GE(levels[i].par, levels[i - 1].par) << where << ": easier than the level before";
      EXPECT_GE(shape.colours, before.colours) << where;
      // Reads as an implication: if the level before had two rows, this one must have two as well.
      EXPECT_TRUE(shape.two_rows() || !before.two_rows()) << where << ": back to one row";
    }
  }
}

TEST(Generator, ShapesGoFromTheFirstSettingToTheLast) {
  GeneratorSettings settings = small_mode(1);
  settings.colours = {2, 6};
  settings.scramble = {1, 16};
  settings.count = 300;
  const Generator generator(settings);
  // Few colours make few distinct puzzles, so each colour count lasts longer than the one
  // before; the empty bottles change in equal runs.
  std::map<int, int> colour_runs;
  std::map<int, int> empty_runs;
  for (int i = 0; i < settings.count; ++i) {
    const rules::LevelShape shape = generator.shape(i);
    ++colour_runs[shape.colours];
    ++empty_runs[shape.empties];
    // Fewer exchanges than half the colours would leave a bottle untouched, complete.
    EXPECT_GE(shape.scramble, (shape.colours + 1) / 2) << "level " << i + 1;
  }
  // The runs add up to the whole mode: 6 + 22 + 49 + 87 + 136 = 300.
  EXPECT_EQ(colour_runs, (std::map<int, int>{{2, 6}, {3, 22}, {4, 49}, {5, 87}, {6, 136}}));
  EXPECT_EQ(empty_runs, (std::map<int, int>{{1, 150}, {2, 150}}));
  EXPECT_EQ(generator.shape(0).scramble, 1);
  // A straight line from 1 to 16 gives 1 + 15 * 150 / 299, about 8.53 at this index, and the
  // nearest whole number is 9.
  EXPECT_EQ(generator.shape(150).scramble, 9);
  EXPECT_EQ(generator.shape(299).scramble, 16);
}

TEST(Generator, TheSameSeedMakesTheSameLevelsAndAnyPartCanBeMadeAlone) {
  const Generator generator(small_mode(7));
  const std::vector<GeneratedLevel> levels = generator.generate();
  const std::vector<rules::LevelMap> maps = maps_of(levels);
  EXPECT_EQ(maps_of(Generator(small_mode(7)).generate()), maps);
  EXPECT_NE(maps_of(Generator(small_mode(8)).generate()), maps);

  std::vector<std::pair<int, int>> reported;
  const std::vector<GeneratedLevel> first =
      generator.generate_first(5, [&](int done, int total) { reported.emplace_back(done, total); });
  ASSERT_EQ(first.size(), 5u);
  // Asking for fewer levels must not change them: the five match the start of the full run, so a
  // level cannot depend on how many are wanted.
  EXPECT_EQ(maps_of(first), std::vector<rules::LevelMap>(maps.begin(), maps.begin() + 5));
  EXPECT_EQ(reported.back(), std::make_pair(5, 5));
  EXPECT_EQ(reported.size(), 5u);

  // A level made from the ones before it, as a check of one level of a file would.
  for (int i : {1, 12, 23}) {
    // Level i is made from the i maps before it and the par of its direct predecessor. The indices
    // start at 1 because levels[i - 1] does not exist for the first level; 23 is the last of the
    // 24.
    const std::vector<rules::LevelMap> earlier(maps.begin(), maps.begin() + i);
    const GeneratedLevel level = generator.level(i, earlier, levels[i - 1].par);
    EXPECT_EQ(level.map, levels[i].map) << "level " << i + 1;
    EXPECT_EQ(level.par, levels[i].par) << "level " << i + 1;
  }
}

// The second map swaps 0 for 7 and 1 for 3 and moves the bottles around, so {0,1,1,0} becomes
// {7,3,3,7}. The third has the same units but {0,0,1,1} has two bands instead of three, which is
// another puzzle.
TEST(Generator, RenamedColoursAndReorderedBottlesAreTheSamePuzzle) {
  const rules::LevelMap level{{0, 1, 1, 0}, {1, 0, 0, 1}, {}, {}};
  const rules::LevelMap renamed{{7, 3, 3, 7}, {}, {3, 7, 7, 3}, {}};
  const rules::LevelMap other{{0, 0, 1, 1}, {1, 0, 0, 1}, {}, {}};
  EXPECT_EQ(Generator::puzzle_key(level, 4), Generator::puzzle_key(renamed, 4));
  EXPECT_NE(Generator::puzzle_key(level, 4), Generator::puzzle_key(other, 4));
}

TEST(Generator, BadSettingsAreRefusedByName) {
  const std::vector<std::pair<std::function<void(GeneratorSettings&)>, std::string>> cases = {
      {[](GeneratorSettings& s) { s.colours.x = 1; }, "_TGRange.x"},
      {[](GeneratorSettings& s) { s.colours.y = 13; }, "_TGRange.y"},
      {[](GeneratorSettings& s) {
         // Colours may not fall along a mode, and the error is reported on the second value. Empty
         // bottles may fall, as the base settings do.
         s.colours = {5, 4};
       },
       "_TGRange.y"},
      {[](GeneratorSettings& s) { s.empties.x = 0; }, "_ExtHRange.x"},
      {[](GeneratorSettings& s) { s.empties.y = 6; }, "_ExtHRange.y"},
      {[](GeneratorSettings& s) { s.scramble.x = 0; }, "_TSRange.x"},
      {[](GeneratorSettings& s) { s.scramble.y = -3; }, "_TSRange.y"},
      {[](GeneratorSettings& s) { s.count = 0; }, "_TLCount"},
      {[](GeneratorSettings& s) { s.capacity = 9; }, "capacity"},
      // Three colours and two empty bottles fill two rows; one empty bottle would not.
      {[](GeneratorSettings& s) {
         // The colours stay at 3 while the empty bottles drop, so the mode would go back from two
         // rows to one. The error names the range as a whole, without .x or .y.
         s.colours = {3, 3};
         s.empties = {2, 1};
       },
       "_ExtHRange"},
  };
  for (const auto& [spoil, setting] : cases) {
    GeneratorSettings settings = small_mode(1);
    spoil(settings);
    try {
      // The braces matter: with parentheses this statement would declare a variable called
      // settings instead of building a generator from it. The constructor alone must throw,
      // without a call to generate().
      Generator{settings};
      ADD_FAILURE() << setting << ": expected an error";
    } catch (const std::invalid_argument& e) {
      // rfind with position 0 matches at the start or not at all. The colon keeps "_ExtHRange"
      // from matching a message about "_ExtHRange.x".
      EXPECT_EQ(std::string(e.what()).rfind(setting + ":", 0), 0u) << e.what();
    }
  }
}

TEST(Generator, NamesTheLevelItCannotMake) {
  // Two colours and one exchange make only a handful of distinct puzzles.
  GeneratorSettings settings = small_mode(1);
  // Equal ends keep the shape the same for all 40 levels, so the text of the error is known
  // whichever level fails. The settings themselves are valid: the failure is a runtime_error from
  // generating, not the invalid_argument of a refused setting.
  settings.colours = {2, 2};
  settings.scramble = {1, 1};
  settings.empties = {2, 2};
  settings.count = 40;
  try {
    Generator(settings).generate();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("level ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("2 colours, 2 empty bottles and 1 exchange with par"),
              std::string::npos)
        << e.what();
  }
}
