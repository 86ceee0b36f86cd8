#pragma once
#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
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
  // Cancels a search still running and lets it end: a level left early costs no wait.
  ~ParSearch();
  ParSearch(const ParSearch&) = delete;
  ParSearch& operator=(const ParSearch&) = delete;

  // Begins the search of `board`, in place of any search before it.
  void Start(rules::Board board);
  // The proven fewest pours, waiting for the search if it is still running; empty when no
  // search was started, the board cannot be won, or the budget ran out.
  std::optional<int> Wait();

 private:
  void Cancel();

  std::future<std::optional<int>> running_;
  // Shared with the search, which may outlive a wait that was never made.
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::optional<int> answer_;
};
