#pragma once
#include <string>
#include <vector>

#include "rules/Board.h"

namespace tools {

// Writes a mode's levels as a level file: a "levels" array whose n-th level carries
// "no" = n, its "par" (the fewest pours that win it without the extra bottle) and its "map"
// of columns, each column's "values" bottom unit first. One level a line, so a changed
// level shows as one changed line. The game reads all three; "par" scores its stars.
class LevelWriter {
 public:
  // `pars` holds one par per level, or is empty for a file without "par" keys; throws
  // std::invalid_argument when it holds another number of pars.
  static std::string to_json(const std::vector<rules::LevelMap>& maps,
                             const std::vector<int>& pars);
  // Replaces the file whole or not at all (see engine::WholeFile::write); throws
  // std::runtime_error naming the path and the reason when it cannot.
  static void write_file(const std::string& path, const std::vector<rules::LevelMap>& maps,
                         const std::vector<int>& pars);
};

}  // namespace tools
