#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "newscrepts/Level.h"
#include "newscrepts/Level_Manager.h"
#include "rules/Board.h"

namespace components {

// Moves a board between the game scene and the rules layer: the bottles on the board, read
// only while everything stands still, as a rules::Board, and a rules::Board back as a level
// the game can lay out.
class BoardConverter {
 public:
  // Every bottle of `board`, the extra bottle last once it is placed, with their capacity.
  // Empty while a pour runs, while any bottle is moving or turned (a pouring bottle is
  // turned for as long as its liquid moves), when a band's height is not a whole number,
  // when the bottles' capacities differ, and when there is no bottle at all.
  static std::optional<rules::Board> FromGame(const Level_Manager& board);
  // The boards undo would bring back, one pour taken back at a time starting from `now` (the
  // board as FromGame reads it), the nearest first.
  static std::vector<rules::Board> UndoBoards(const Level_Manager& board, const rules::Board& now);
  // Level `no` with the columns of `board` and `extra` as the extra bottle's content. Throws
  // std::invalid_argument when the game cannot lay it out: a capacity other than its
  // bottles', a column fuller than that, or a colour id outside a palette of `colours`.
  static Level ToLevel(const rules::Board& board, const rules::Column& extra, int colours,
                       std::int32_t no = 1);
};

}  // namespace components
