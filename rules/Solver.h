#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <vector>

#include "rules/Board.h"
#include "rules/Move.h"

namespace rules {

struct SolverOptions {
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

  // Asks for a line as soon as there is one. The search that proves its line fewest is never
  // slower than one that settles for longer lines, so both follow the same order and a
  // quick line is a proven fewest one too.
  bool quick = false;
  // The search gives up once it has met this many distinct states, so it always ends.
  std::size_t max_states = 4'000'000;
  // Gives up before the states it keeps and its frontier would take more bytes than this,
  // so a big board ends with an answer instead of exhausting the memory.
  std::size_t max_bytes = kDefaultMaxBytes;
  // Gives up after this long as well; zero means no time limit. A time limit makes the
  // outcome depend on the machine, so nothing reproducible may rely on one.
  std::chrono::milliseconds time_budget{0};
  // Gives up soon after this turns true, for a caller whose board changed meanwhile.
  const std::atomic<bool>* cancel = nullptr;
};

enum class SolveStatus { Solved, Unsolvable, OutOfBudget };

struct SolveResult {
  SolveStatus status = SolveStatus::Unsolvable;
  // The pours, as indices of the bottles of the board that was solved, replayable on it;
  // empty unless solved (and for a board that is already won).
  std::vector<Move> moves;
  // The moves are a shortest solution, proven so: true whenever the board was solved.
  bool proven_fewest = false;
  // Distinct states met, a measure of the effort.
  std::size_t states = 0;
  // The most memory the search held at once, in bytes.
  std::size_t peak_bytes = 0;

  bool solved() const { return status == SolveStatus::Solved; }
  int pours() const { return static_cast<int>(moves.size()); }
};

// Best-first search over canonical boards (bottle order does not matter), guided by a
// lower bound on the pours still needed, so that the first solution found is a shortest
// one and an exhausted search proves the board unsolvable.
class Solver {
 public:
  explicit Solver(SolverOptions options = {});

  // Throws std::invalid_argument for a board the packed states cannot hold: capacity
  // above 8, colour ids above 254, more than 255 bottles.
  SolveResult solve(const Board& board) const;

  const SolverOptions& options() const { return options_; }

 private:
  SolverOptions options_;
};

}  // namespace rules
