#include "newscrepts/ParSearch.h"

#include <chrono>
#include <exception>

#include "platform/Log.h"
#include "rules/Solver.h"

void ParSearch::Start(rules::Board board) {
  answer_.reset();
  running_ = std::async(std::launch::async, [board = std::move(board)]() -> std::optional<int> {
    rules::SolverOptions options;
    options.max_states = kMaxStates;
    const rules::SolveResult result = rules::Solver(options).solve(board);
    if (result.solved() && result.proven_fewest) return result.pours();
    return std::nullopt;
  });
}

bool ParSearch::Ready() const {
  return !running_.valid() ||
         running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<int> ParSearch::Wait() {
  if (running_.valid()) {
    try {
      answer_ = running_.get();
    } catch (const std::exception& e) {
      // A board the packed states cannot hold; the level plays on without a par.
      engine::Log::error(std::string("The fewest pours of this level could not be found: ") +
                         e.what());
      answer_.reset();
    }
  }
  return answer_;
}
