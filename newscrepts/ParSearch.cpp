#include "newscrepts/ParSearch.h"

#include <exception>

#include "platform/Log.h"
#include "rules/Solver.h"

ParSearch::~ParSearch() { Cancel(); }

void ParSearch::Cancel() {
  if (cancel_) cancel_->store(true);
  // The future of std::async waits for its thread when it goes; that happens here, and soon.
  if (running_.valid()) running_.wait();
}

void ParSearch::Start(rules::Board board) {
  Cancel();
  answer_.reset();
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  running_ = std::async(std::launch::async,
                        [board = std::move(board), cancel = cancel_]() -> std::optional<int> {
                          rules::SolverOptions options;
                          options.max_states = kMaxStates;
                          options.cancel = cancel.get();
                          const rules::SolveResult result = rules::Solver(options).solve(board);
                          if (result.solved() && result.proven_fewest) return result.pours();
                          return std::nullopt;
                        });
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
