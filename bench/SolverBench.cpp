// How long the solver takes to prove a shortest solution, and the memory it holds while
// it searches: on generated boards of growing size, and on every shipped level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "base/JsonTree.h"
#include "rules/Generator.h"
#include "rules/Solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// The shipped files: DECANT_SOURCE_DIR when set, else the tree this file sits in.
std::filesystem::path levels_path(const std::string& mode) {
  const char* dir = std::getenv("DECANT_SOURCE_DIR");
  const std::filesystem::path root = dir != nullptr && *dir != '\0'
                                         ? std::filesystem::path(dir)
                                         : std::filesystem::path(__FILE__).parent_path().parent_path();
  return root / "levels" / (mode + ".json");
}

std::vector<rules::Board> shipped_boards(const std::string& mode) {
  const std::filesystem::path path = levels_path(mode);
  std::ifstream in(path);
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.contains("levels")) {
    throw std::runtime_error(path.string() + ": not a level file");
  }
  std::vector<rules::Board> boards;
  for (const auto& level : root["levels"]) {
    rules::LevelMap map;
    for (const auto& column : level["map"]) map.push_back(column["values"].get<rules::Column>());
    boards.push_back(rules::Board::from_level(map));
  }
  return boards;
}

// Boards the generator makes with every colour of the size, so the solver proved each
// winnable once already; with one empty bottle fewer exchanges keep that likely.
std::vector<rules::Board> generated_boards(int colours, int empties) {
  static std::map<std::pair<int, int>, std::vector<rules::Board>> made;
  auto [it, added] = made.try_emplace({colours, empties});
  if (!added) return it->second;
  const int exchanges = empties >= 2 ? 2 * colours : colours;
  rules::GeneratorSettings settings;
  settings.colours = {colours, colours};
  settings.empties = {empties, empties};
  settings.scramble = {exchanges, exchanges};
  settings.count = 1;
  settings.palette_size = colours;
  // Each board is the first level of a mode of its own, so none has to be harder than
  // another.
  for (unsigned board = 0; board < 9; ++board) {
    settings.seed = 0xbe7c4000u + static_cast<unsigned>(colours * 8 + empties) * 16 + board;
    for (const rules::GeneratedLevel& level : rules::Generator(settings).generate()) {
      it->second.push_back(rules::Board::from_level(level.map));
    }
  }
  return it->second;
}

// Solves each board once per pass and reports the median and the slowest solve, the most
// memory any search held, and the mean fewest pours.
void measure(benchmark::State& state, const std::vector<rules::Board>& boards) {
  const rules::Solver solver;
  std::vector<double> milliseconds;
  std::size_t peak = 0;
  double pours = 0;
  for (auto _ : state) {
    for (const rules::Board& board : boards) {
      const Clock::time_point start = Clock::now();
      const rules::SolveResult result = solver.solve(board);
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (!result.solved() || !result.proven_fewest) {
        state.SkipWithError(("not solved: " + rules::describe(board)).c_str());
        return;
      }
      peak = std::max(peak, result.peak_bytes);
      pours += result.pours();
    }
  }
  std::ranges::sort(milliseconds);
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["max_ms"] = milliseconds.back();
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["pours"] = pours / static_cast<double>(milliseconds.size());
}

void BM_SolveGenerated(benchmark::State& state) {
  measure(state, generated_boards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_SolveGenerated)
    ->ArgNames({"colours", "empty"})
    ->ArgsProduct({benchmark::CreateDenseRange(4, 24, 2), {2}})
    ->ArgsProduct({benchmark::CreateDenseRange(4, 14, 2), {1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_SolveShippedLevels(benchmark::State& state, const std::string& mode) {
  measure(state, shipped_boards(mode));
}
BENCHMARK_CAPTURE(BM_SolveShippedLevels, Easy, std::string("Easy"))->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevels, Normal, std::string("Normal"))->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevels, Hard, std::string("Hard"))->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
