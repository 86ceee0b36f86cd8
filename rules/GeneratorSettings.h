#pragma once
#include <cstdint>
#include <string_view>

#include "rules/Board.h"
#include "rules/LevelChecks.h"

namespace rules {

// A pair of values for the first level of a mode (x) and its last (y).
struct IntRange {
  int x = 0;
  int y = 0;
};

// Everything that decides the levels of one mode, so that a mode can be made again byte for
// byte. The first four are a designer's `Lvl_Generator` settings.
struct GeneratorSettings {
  // The keys a designer's file gives the first four under, and the generator's messages name.
  static constexpr std::string_view kColoursKey = "_TGRange";
  static constexpr std::string_view kEmptiesKey = "_ExtHRange";
  static constexpr std::string_view kScrambleKey = "_TSRange";
  static constexpr std::string_view kCountKey = "_TLCount";

  // _TGRange: colours at the first level (x) rising to the last (y).
  IntRange colours;
  // _ExtHRange: empty bottles on the board, x at the first level to y at the last.
  IntRange empties;
  // _TSRange: exchanges of single units between bottles applied to the solved board.
  IntRange scramble;
  // _TLCount: the number of levels.
  int count = 0;
  std::uint64_t seed = 0;
  // Units one bottle holds, and colour ids run 0 to palette_size - 1.
  int capacity = Board::kDefaultCapacity;
  int palette_size = kPaletteSize;
};

}  // namespace rules
