#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Board.h"

namespace tools {

// A level file as the game reads it, with the par each level stores. Reading goes through
// the same reader and checks as the game's loader, so a file the tools accept is one the
// game accepts.
struct LevelFile {
  // The units one bottle holds in the game.
  static constexpr int kCapacity = rules::Board::kDefaultCapacity;

  std::string path;
  // Each level's columns, the extra bottle's last; empty when there are errors.
  std::vector<rules::LevelMap> maps;
  // Each level's "par", when it has one.
  std::vector<std::optional<int>> stored_pars;
  // The file has a "levels" list; the game reads a file without one, such as the settings,
  // as a mode without levels.
  bool has_levels_list = false;
  // One line per fault, each starting with the file and, where there is one, the level and
  // the column.
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }

  // Reads the file at `path`; a file that cannot be read gives one error naming it.
  static LevelFile read(const std::string& path);
  // Reads `text` as the level file `path`.
  static LevelFile parse(const std::string& path, std::string_view text);
};

}  // namespace tools
