#pragma once
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/Board.h"
#include "rules/ColourTotals.h"
#include "rules/OpenList.h"
#include "rules/PackedBottle.h"
#include "rules/Solver.h"
#include "rules/StateFacts.h"
#include "rules/StateTable.h"

namespace rules {

// One run of the solver: the frontier, every state met and how each was first reached. An
// object of its own so that the expansion reads as a few small steps.
class Search {
 public:
  Search(const Board& board, const SolverOptions& options);

  SolveResult run();

 private:
  using State = std::vector<packed::Bottle>;
  using Clock = std::chrono::steady_clock;

  struct Node {
    std::uint32_t parent;
    // The pour that led here, as positions in the parent's sorted state.
    std::uint8_t from;
    std::uint8_t to;
    std::uint16_t depth;
    // The lower bound of the state, kept so it is not worked out again when expanded.
    std::uint16_t estimate;
    bool expanded;
  };

  SolveStatus search();
  bool out_of_budget(std::size_t expansions, Clock::time_point start) const;
  // The next expansion could take the memory held past the budget.
  bool over_bytes() const;
  std::size_t held_bytes() const;
  void push(int depth, int estimate, std::uint32_t node);
  // Adds every useful child of the state; true when one of them is won.
  bool expand(std::uint32_t index);
  // Stages the one pour that gathers a colour, when one is sure to be the best; true then.
  bool stage_gathering_pour(int estimate);
  void stage_pours(int estimate);
  // A child worked out but not yet added, its key kept aside.
  struct Staged {
    std::uint32_t hash;
    std::uint8_t from;
    std::uint8_t to;
    int estimate;
  };

  void stage(std::size_t from, std::size_t to, int amount, int estimate);
  // Records the child reached from `parent`; true when it is won.
  bool visit(std::uint32_t parent, const Staged& staged, std::span<const std::uint64_t> key,
             int depth);
  std::vector<Move> moves_to(std::uint32_t goal) const;

  const Board& board_;
  const SolverOptions& options_;
  State root_;
  ColourTotals colours_;
  StateTable table_;
  std::vector<Node> nodes_;
  OpenList open_;
  // The state being expanded as the table stores its bottles; the facts hold those that
  // are poured.
  std::vector<std::uint64_t> current_fields_;
  StateFacts facts_;
  std::vector<Staged> staged_;
  std::vector<std::uint64_t> staged_keys_;
  std::uint32_t goal_ = 0;
};

}  // namespace rules
