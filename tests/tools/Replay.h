#pragma once
#include <vector>

#include "tools/Board.h"
#include "tools/Move.h"

namespace tools_test {

// Plays the moves through the checked pour, so a move the board refuses fails the test
// with the board's own message.
inline tools::Board replay(tools::Board board, const std::vector<tools::Move>& moves) {
  for (const tools::Move& move : moves) board.pour(move);
  return board;
}

}  // namespace tools_test
