/*
 * Rejects with an exception any board the packed search cannot represent, and gives each accepted
 * one a fresh search whose state is dropped once the result is returned.
 */
#include "rules/Solver.h"

#include <stdexcept>
#include <string>

#include "rules/PackedBottle.h"
#include "rules/Search.h"

namespace rules {
namespace {

void check_packable(const Board& board) {
  if (board.capacity() > packed::kMaxCapacity) {
    throw std::invalid_argument("the solver handles capacities up to " +
                                std::to_string(packed::kMaxCapacity) + ", got " +
                                std::to_string(board.capacity()));
  }
  // Search nodes keep bottle positions in one byte, so a larger index would wrap and name another
  // bottle.
  if (board.size() > 255) {
    throw std::invalid_argument("the solver handles up to 255 bottles, got " +
                                std::to_string(board.size()));
  }
  for (const Column& column : board.columns()) {
    for (int id : column) {
      // Colours are stored as id + 1 in a byte: 254 becomes 255, the last that fits.
      if (id > packed::kMaxColour) {
        throw std::invalid_argument("the solver handles colour ids up to " +
                                    std::to_string(packed::kMaxColour) + ", got " +
                                    std::to_string(id));
      }
    }
  }
}

}  // namespace

Solver::Solver(SolverOptions options) : options_(options) {}

SolveResult Solver::solve(const Board& board) const {
  check_packable(board);
  // The search holds references to the board and options, which outlive this expression.
  return Search(board, options_).run();
}

}  // namespace rules
