#pragma once
#include <cstddef>
#include <future>
#include <optional>

#include "rules/Board.h"

// Finds the fewest pours that win a board, on a thread of its own so that a level starts
// without waiting for it. The search has a budget of states, so it always ends, and the same
// board always gives the same answer on any machine.
class ParSearch {
 public:
  // Enough for every shipped level many times over; a hand-made board beyond it has no par.
  static constexpr std::size_t kMaxStates = 1'000'000;

  ParSearch() = default;
  // Waits for a search still running: it holds a copy of the board and nothing of ours, and
  // it ends within its budget.
  ~ParSearch() = default;
  ParSearch(const ParSearch&) = delete;
  ParSearch& operator=(const ParSearch&) = delete;

  // Begins the search of `board`, in place of any search before it.
  void Start(rules::Board board);
  // Whether the answer is in, without waiting.
  bool Ready() const;
  // The proven fewest pours, waiting for the search if it is still running; empty when no
  // search was started, the board cannot be won, or the budget ran out.
  std::optional<int> Wait();

 private:
  std::future<std::optional<int>> running_;
  std::optional<int> answer_;
};
