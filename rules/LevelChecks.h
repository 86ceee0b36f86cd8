#pragma once
#include <cstddef>

#include "rules/Board.h"
#include "rules/LevelReport.h"

namespace rules {

// How many colour ids a level file may use: 0 to kPaletteSize - 1, one per colour drawn.
inline constexpr int kPaletteSize = 12;

// What makes a level's map one the board can lay out, draw and end. The game's loader and the
// level tools both ask here, so a file one accepts is a file the other accepts.
class LevelChecks {
 public:
  // `capacity`: the units one bottle holds; `palette_size`: colour ids run 0 to
  // palette_size - 1.
  LevelChecks(int capacity, int palette_size);

  // The bottles and the extra bottle's column need at least two columns.
  void check_column_count(std::size_t columns, LevelReport& report) const;
  // Colour ids inside the palette and no more units than one bottle holds; `number` counts
  // from 1.
  void check_column(const Column& column, std::size_t number, LevelReport& report) const;
  // A colour can only end up in one bottle if all its units fit into one.
  void check_colour_totals(const LevelMap& map, LevelReport& report) const;
  // The win rule only runs after a pour, so a board that starts dry or sorted could never
  // end. Only meaningful on a map that passed the other checks.
  void check_something_to_sort(const LevelMap& map, LevelReport& report) const;

 private:
  int capacity_;
  int palette_size_;
};

}  // namespace rules
