#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "newscrepts/LevelColumn.h"
#include "newscrepts/LiquidSequence.h"

// One puzzle: its number and its bottle columns in layout order; the last column is the
// extra bottle's content.
class Level {
 public:
  // The number shown to the player and stored as progress: the level's 1-based position.
  std::int32_t no = 0;
  // Shared by every copy of the level; empty when the level has no "map". A level that came
  // through LevelFileLoader always has one with at least two columns.
  std::shared_ptr<std::vector<LevelColumn>> map;
  // The fewest pours that win the level without the extra bottle, when the file says so; a
  // file edited by hand may leave it out.
  std::optional<std::int32_t> par;

  // The empty level: number 0 and no map.
  Level() = default;
  Level(std::int32_t number, std::vector<LevelColumn> columns);

  // A new list with one band sequence per column of the map, in layout order (none when
  // there is no map). A sequence reads its column only when it is enumerated.
  std::vector<LiquidSequence> LiquidDataMap() const;

  // The bands of `column`, bottom band first, worked out when the sequence is enumerated.
  static LiquidSequence GetLiquidDatas(LevelColumn column);
};
