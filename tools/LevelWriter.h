#pragma once
#include <string>
#include <vector>

#include "rules/Board.h"

namespace tools {

// Writes a mode's levels as a level file: a "levels" array whose n-th level carries
// "no" = n and its "map" of columns, each column's "values" bottom unit first. One level
// a line, so a changed level shows as one changed line.
class LevelWriter {
 public:
  static std::string to_json(const std::vector<rules::LevelMap>& levels);
  // Throws std::runtime_error naming the path when the file cannot be written.
  static void write_file(const std::string& path, const std::vector<rules::LevelMap>& levels);
};

}  // namespace tools
