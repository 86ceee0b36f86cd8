#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tests/rules/Replay.h"
#include "rules/Generator.h"
#include "tools/LevelWriter.h"
#include "rules/ModePlan.h"
#include "rules/Solver.h"

using nlohmann::json;
using rules::Board;

namespace {

constexpr int kPaletteSize = 12;
constexpr int kCapacity = 4;

struct ModeRules {
  const char* name;
  int fewest_colours;
  int most_colours;
  // One row holds up to five slots, the extra bottle's included.
  bool one_row;
};

const ModeRules kModes[] = {
    {"Easy", 2, 3, true},
    {"Normal", 5, 7, false},
    {"Hard", 8, 12, false},
};

std::string source_dir() {
  const char* dir = std::getenv("DECANT_SOURCE_DIR");
  return dir != nullptr && *dir != '\0' ? dir : DECANT_SOURCE_DIR;
}

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads one level object, reporting every fault with the file, the level and the key.
// Returns the columns when the level is well formed.
std::optional<rules::LevelMap> read_level(const json& level, const std::string& where, int no) {
  if (!level.is_object() || !level.contains("no") || !level["no"].is_number_integer() ||
      level["no"] != no) {
    ADD_FAILURE() << where << ": \"no\" must be the integer " << no;
    return std::nullopt;
  }
  if (!level.contains("map") || !level["map"].is_array() || level["map"].size() < 2) {
    ADD_FAILURE() << where << ": \"map\" must list at least two columns";
    return std::nullopt;
  }
  rules::LevelMap map;
  for (std::size_t c = 0; c < level["map"].size(); ++c) {
    const json& column = level["map"][c];
    const std::string at = where + ", column " + std::to_string(c + 1);
    if (!column.is_object() || !column.contains("values") || !column["values"].is_array()) {
      ADD_FAILURE() << at << ": needs a \"values\" array";
      return std::nullopt;
    }
    rules::Column units;
    for (const json& id : column["values"]) {
      if (!id.is_number_integer() || id < 0 || id >= kPaletteSize) {
        ADD_FAILURE() << at << ": \"values\" holds " << id.dump() << ", not a palette id";
        return std::nullopt;
      }
      units.push_back(id.get<int>());
    }
    if (units.size() > kCapacity) {
      ADD_FAILURE() << at << ": " << units.size() << " units do not fit a bottle";
      return std::nullopt;
    }
    map.push_back(std::move(units));
  }
  if (!map.back().empty()) ADD_FAILURE() << where << ": the extra bottle's column must be empty";
  return map;
}

int colour_count(const rules::LevelMap& map) {
  std::set<int> ids;
  for (const rules::Column& column : map) ids.insert(column.begin(), column.end());
  return static_cast<int>(ids.size());
}

}  // namespace

TEST(ShippedLevels, EveryLevelIsWellFormedAndWinnableWithoutTheExtraBottle) {
  for (const ModeRules& mode : kModes) {
    const std::string file = std::string(mode.name) + ".json";
    const json root = json::parse(read_text(source_dir() + "/levels/" + file), nullptr, false);
    ASSERT_FALSE(root.is_discarded()) << file << ": not valid JSON";
    ASSERT_TRUE(root.is_object() && root.contains("levels") && root["levels"].is_array())
        << file << ": needs a \"levels\" array";
    const json& levels = root["levels"];
    EXPECT_GE(levels.size(), 30u) << file;

    int previous_moves = 0;
    for (std::size_t n = 0; n < levels.size(); ++n) {
      const int no = static_cast<int>(n) + 1;
      const std::string where = file + " level " + std::to_string(no);
      const auto map = read_level(levels[n], where, no);
      if (!map) continue;

      const int colours = colour_count(*map);
      EXPECT_GE(colours, mode.fewest_colours) << where;
      EXPECT_LE(colours, mode.most_colours) << where;
      EXPECT_EQ(map->size() <= 5, mode.one_row) << where << ": " << map->size() << " slots";

      const Board board = Board::from_level(*map, kCapacity);
      EXPECT_FALSE(board.is_won()) << where << ": already won";
      const rules::SolveResult result = rules::Solver().solve(board);
      ASSERT_TRUE(result.solved()) << where << ": no solution on " << rules::describe(board);
      EXPECT_TRUE(rules_test::replay(board, result.moves).is_won()) << where;
      // The solver finds shortest solutions, so their lengths are the levels' own.
      const int moves = static_cast<int>(result.moves.size());
      EXPECT_GE(moves, previous_moves) << where << ": easier than the level before";
      previous_moves = moves;
    }
  }
}

TEST(ShippedLevels, FilesAreWhatTheGeneratorMakes) {
  for (const rules::ModePlan& plan : rules::shipped_mode_plans()) {
    std::vector<rules::LevelMap> maps;
    for (const rules::GeneratedLevel& level : rules::Generator::generate_mode(plan)) {
      maps.push_back(level.map);
    }
    EXPECT_EQ(read_text(source_dir() + "/levels/" + plan.name + ".json"),
              tools::LevelWriter::to_json(maps))
        << plan.name << ".json differs from the generator's output: run decant-levelgen levels";
  }
}
