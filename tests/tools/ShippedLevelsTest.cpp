/*
 * Holds the level files in the source tree to two promises: each level is playable at its stored
 * par, and the files are what the generator makes from the settings beside them. Both tests start
 * from shipped_modes(), which reads the settings, builds a generator for each mode and loads that
 * mode's file through the game's own loader. The first test then solves each level again, while
 * the second generates some levels again and compares them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "content/Palette.h"
#include "content/scenes/BoardLook.h"
#include "newscrepts/LevelFileLoader.h"
#include "rules/Generator.h"
#include "rules/Solver.h"
#include "tests/rules/Replay.h"
#include "tools/GeneratorConfig.h"
#include "tools/LevelWriter.h"

using rules::Board;

namespace {

// Levels at the start of each file made again in full; making all of a mode takes seconds,
// too long for a test run under the sanitizers.
constexpr int kRemadeLevels = 8;

// A non-empty environment variable replaces the compiled-in folder for both the settings and the
// level files.
std::string source_dir() {
  const char* dir = std::getenv("DECANT_SOURCE_DIR");
  return dir != nullptr && *dir != '\0' ? dir : DECANT_SOURCE_DIR;
}

// Binary mode keeps line endings as they are on disk, which the byte comparison with the
// generator's output relies on. A file that cannot be opened gives an empty string, not an
// exception.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One shipped mode: its generator and what its level file holds.
struct ShippedMode {
  std::string name;
  rules::Generator generator;
  // The raw text is kept beside the parsed levels because a parsed level no longer shows its
  // layout.
  std::string text;
  // Maps and pars run in parallel: index n in both is level n + 1.
  std::vector<rules::LevelMap> maps;
  std::vector<int> pars;
};

std::vector<ShippedMode> shipped_modes() {
  const tools::GeneratorConfig config =
      tools::GeneratorConfig::load(source_dir() + "/levels/generator.json");
  std::vector<ShippedMode> modes;
  for (const std::string& name : config.modes()) {
    const std::string file = "levels/" + name + ".json";
    ShippedMode mode{name,
                     rules::Generator(tools::GeneratorConfig::to_settings(*config.find(name))),
                     read_text(source_dir() + "/" + file),
                     {},
                     {}};
    // The game's own loader decides whether the file is fit to play.
    const LevelFileResult loaded =
        LevelFileLoader(content::BoardLook::kCapacity, Palette::Count()).Load(file, mode.text);
    // Loader errors are recorded without stopping, so the faults of all modes show up in one run.
    for (const std::string& error : loaded.errors) ADD_FAILURE() << error;
    for (const Level& level : loaded.group) {
      rules::LevelMap map;
      // Copies the loader's column type into the one used by the rules, since the solver and the
      // generator work on the latter.
      for (const LevelColumn& column : *level.map) map.emplace_back(column.begin(), column.end());
      mode.maps.push_back(std::move(map));
      // Read as the game reads it, the par its stars are scored against.
      EXPECT_TRUE(level.par) << file << ": level " << level.no << ": no \"par\"";
      // A level without a par still adds an entry, -1, so the two lists stay aligned. No real
      // count of pours equals it.
      mode.pars.push_back(level.par.value_or(-1));
    }
    modes.push_back(std::move(mode));
  }
  return modes;
}

// Counts distinct ids, so repeats and empty columns add nothing: {{0, 1}, {1, 0}, {}} gives 2.
int colour_count(const rules::LevelMap& map) {
  std::set<int> ids;
  for (const rules::Column& column : map) ids.insert(column.begin(), column.end());
  return static_cast<int>(ids.size());
}

}  // namespace

TEST(ShippedLevels, EveryLevelIsFreshWinnableAtItsParAndNoEasierThanTheOneBefore) {
  for (const ShippedMode& mode : shipped_modes()) {
    const std::string file = "levels/" + mode.name + ".json";
    const rules::GeneratorSettings& settings = mode.generator.settings();
    // The sizes are asserted before the loop because it indexes pars by positions in maps.
    ASSERT_EQ(static_cast<int>(mode.maps.size()), settings.count) << file;
    ASSERT_EQ(mode.pars.size(), mode.maps.size()) << file;
    // Starts empty for each mode, so a puzzle may recur in another mode but not within one.
    std::set<std::vector<rules::Column>> seen;
    bool two_rows = false;
    for (std::size_t n = 0; n < mode.maps.size(); ++n) {
      const std::string where = file + ": level " + std::to_string(n + 1);
      const rules::LevelMap& map = mode.maps[n];
      const int colours = colour_count(map);
      EXPECT_GE(colours, settings.colours.x) << where;
      EXPECT_LE(colours, settings.colours.y) << where;
      // shape() takes an index from 0, whereas the messages number levels from 1.
      EXPECT_EQ(colours, mode.generator.shape(static_cast<int>(n)).colours) << where;
      EXPECT_TRUE(map.size() > 5 || !two_rows) << where << ": back to one row";
      // More than five columns counts as two rows. Sizes 5, 6, 7 pass, but 5 after 6 fails. The
      // flag must be updated after the check, which needs the value of the previous level.
      two_rows = map.size() > 5;
      // insert() reports false when the key is already in the set, which is how a repeat shows.
      // The key, not the map itself, decides what counts as the same puzzle.
      EXPECT_TRUE(seen.insert(rules::Generator::puzzle_key(map, settings.capacity)).second)
          << where << ": the same puzzle as an earlier level";

      const Board board = Board::from_level(map, settings.capacity);
      EXPECT_FALSE(board.is_won()) << where << ": already won";
      const rules::SolveResult fewest = rules::Solver().solve(board);
      // A solution alone is not enough: without the proof that it is the shortest, comparing its
      // length with the stored par would mean nothing.
      ASSERT_TRUE(fewest.solved() && fewest.proven_fewest)
          << where << ": no proven solution for " << rules::describe(board);
      // Plays the moves on the board, so the solver's claim is checked against the pouring rules
      // as well.
      EXPECT_TRUE(rules_test::replay(board, fewest.moves).is_won()) << where;
      EXPECT_EQ(mode.pars[n], fewest.pours())
          << where << ": the stored par is not the fewest pours";
      // The first level has nothing before it. Equal pars are allowed; only a drop fails.
      if (n > 0) {
        EXPECT_GE(mode.pars[n], mode.pars[n - 1]) << where << ": easier than the level before";
      }
    }
  }
}

TEST(ShippedLevels, FilesAreWhatTheGeneratorMakesFromTheShippedSettings) {
  for (const ShippedMode& mode : shipped_modes()) {
    const std::string file = "levels/" + mode.name + ".json";
    // Strictly more than eight, as the text compared below must be followed by further levels. It
    // also keeps n - 1 valid further down, since nine levels already give count / 2 = 4.
    ASSERT_GT(mode.maps.size(), static_cast<std::size_t>(kRemadeLevels)) << file;
    std::vector<rules::LevelMap> maps;
    std::vector<int> pars;
    for (const rules::GeneratedLevel& level : mode.generator.generate_first(kRemadeLevels)) {
      maps.push_back(level.map);
      pars.push_back(level.par);
    }
    // The file's text up to the end of the last level made again, byte for byte.
    std::string start = tools::LevelWriter::to_json(maps, pars);
    // Cuts the text after the last "]}", which closes the last level. The file's own closing
    // brackets stand on separate lines, so they do not match. The cut is needed because the
    // shipped file goes on with a comma where the shorter text would end its list.
    start.erase(start.rfind("]}") + 2);
    EXPECT_EQ(mode.text.substr(0, start.size()), start)
        << file << " differs from the generator's output: run decant-levels generate";

    // Later levels made from the file's own earlier ones, as the whole run would make them.
    const int count = static_cast<int>(mode.maps.size());
    // One level from the middle and the last one: with 300 levels the indexes are 150 and 299, so
    // levels 151 and 300.
    for (int n : {count / 2, count - 1}) {
      // Takes exactly the levels before index n. The generator gets these and the par of the level
      // just before, as its result depends on what came earlier.
      const std::vector<rules::LevelMap> earlier(mode.maps.begin(), mode.maps.begin() + n);
      const rules::GeneratedLevel level = mode.generator.level(n, earlier, mode.pars[n - 1]);
      EXPECT_EQ(level.map, mode.maps[n]) << file << ": level " << n + 1;
      EXPECT_EQ(level.par, mode.pars[n]) << file << ": level " << n + 1;
    }
  }
}
