#pragma once
#include <vector>

#include "rules/Board.h"
#include "rules/Move.h"

namespace rules_test {

// Plays the moves through the checked pour, so a move the board refuses fails the test
// with the board's own message.
inline rules::Board replay(rules::Board board, const std::vector<rules::Move>& moves) {
  for (const rules::Move& move : moves) board.pour(move);
  return board;
}

}  // namespace rules_test
