/*
 * Solves each level of a loaded file and turns the outcomes into fault lines. A file with loading
 * errors is passed back with those errors and no search. Otherwise all levels are solved first, on
 * several threads, and the results are then read in file order, so the faults come out in the same
 * order however the threads ran.
 */
#include "tools/LevelValidator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "rules/LevelReport.h"

namespace tools {

// hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
LevelValidator::LevelValidator(rules::SolverOptions options, unsigned jobs)
    : solver_(options),
      jobs_(jobs != 0 ? jobs : std::max(1u, std::thread::hardware_concurrency())) {}

FileCheck LevelValidator::check(const LevelFile& file) const {
  FileCheck check;
  check.path = file.path;
  check.faults = file.errors;
  if (!file.ok()) return check;
  const std::vector<rules::SolveResult> results = solve_all(file.maps);
  for (std::size_t i = 0; i < file.maps.size(); ++i) {
    LevelCheck& level =
        check.levels.emplace_back(LevelCheck{static_cast<int>(i) + 1, file.maps[i], results[i]});
    rules::LevelReport report(file.path, i + 1, check.faults);
    switch (level.result.status) {
      case rules::SolveStatus::Unsolvable:
        report.Add("cannot be won without the extra bottle");
        break;
      case rules::SolveStatus::OutOfBudget:
        report.Add(
            "the solver gave up after " + std::to_string(level.result.states) +
            " states, so its par is not proven; make the level smaller or allow more states");
        break;
      case rules::SolveStatus::Solved: {
        const std::optional<int> stored = file.stored_pars[i];
        // A level without a stored par cannot disagree with the solver, so it passes.
        if (stored && *stored != level.result.pours()) {
          report.Add("\"par\" is " + std::to_string(*stored) + "; the fewest pours are " +
                     std::to_string(level.result.pours()));
        }
        break;
      }
    }
  }
  return check;
}

std::vector<rules::SolveResult> LevelValidator::solve_all(
    const std::vector<rules::LevelMap>& maps) const {
  // Levels are independent and a whole file is hundreds of searches, so they share the
  // processors; each worker takes the next unsolved level.
  std::vector<rules::SolveResult> results(maps.size());
  // Each increment hands out an index once, so no two workers write the same result and the
  // vector, sized beforehand, needs no lock.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic_flag failed;
  const auto work = [&] {
    for (std::size_t i = next++; i < maps.size(); i = next++) {
      try {
        results[i] = solver_.solve(rules::Board::from_level(maps[i], LevelFile::kCapacity));
      } catch (...) {
        // Only the first worker to fail stores its exception; a failing worker stops, while the
        // others carry on with the remaining levels.
        if (!failed.test_and_set()) failure = std::current_exception();
        return;
      }
    }
  };
  {
    // The inner block joins the threads at its end, so the failure and the results are read only
    // when no worker can still write them.
    std::vector<std::jthread> workers;
    const std::size_t count = std::min<std::size_t>(jobs_, maps.size());
    // Starts at 1 because the calling thread works too: 4 jobs start 3 threads. With no levels
    // none start, and work() returns at once.
    for (std::size_t k = 1; k < count; ++k) workers.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace tools
