#pragma once
#include <cstddef>
#include <vector>

#include "tools/Board.h"
#include "tools/Move.h"

namespace tools {

struct SolverOptions {
  // The search gives up once it has met this many distinct states, so it always ends.
  std::size_t max_states = 1'000'000;
  // Weight of the estimate of the moves still needed. 1 gives a shortest solution; larger
  // values find a short one much sooner on big boards.
  double weight = 1.0;
};

enum class SolveStatus { Solved, Unsolvable, OutOfBudget };

struct SolveResult {
  SolveStatus status = SolveStatus::Unsolvable;
  // The pours on the board's columns, in order; empty unless solved (and for a board
  // that is already won).
  std::vector<Move> moves;
  // Distinct states met, a measure of the effort.
  std::size_t states = 0;

  bool solved() const { return status == SolveStatus::Solved; }
};

// Best-first search over boards, with bottles taken in sorted order so that boards that
// differ only by the order of their bottles are one state, and with pours that cannot
// help left out.
class Solver {
 public:
  explicit Solver(SolverOptions options = {});

  // Throws std::invalid_argument for a board the packed states cannot hold: capacity
  // above 8, colour ids above 14, more than 255 columns.
  SolveResult solve(const Board& board) const;

  const SolverOptions& options() const { return options_; }

 private:
  SolverOptions options_;
};

}  // namespace tools
