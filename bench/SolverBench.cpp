#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "rules/Solver.h"

namespace {

// The shipped files: DECANT_SOURCE_DIR when set, else the tree this file sits in.
std::filesystem::path hard_levels_path() {
  const char* dir = std::getenv("DECANT_SOURCE_DIR");
  const std::filesystem::path root = dir != nullptr && *dir != '\0'
                                         ? std::filesystem::path(dir)
                                         : std::filesystem::path(__FILE__).parent_path().parent_path();
  return root / "levels" / "Hard.json";
}

rules::Board hard_level(int no) {
  const std::filesystem::path path = hard_levels_path();
  std::ifstream in(path);
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.contains("levels") || root["levels"].size() < std::size_t(no)) {
    throw std::runtime_error(path.string() + ": has no level " + std::to_string(no));
  }
  rules::LevelMap map;
  for (const auto& column : root["levels"][no - 1]["map"]) {
    map.push_back(column["values"].get<rules::Column>());
  }
  return rules::Board::from_level(map);
}

// Shortest solutions of the first, a middle and the last Hard level.
void BM_SolveShippedHardLevel(benchmark::State& state) {
  const rules::Board board = hard_level(static_cast<int>(state.range(0)));
  const rules::Solver solver;
  std::size_t states = 0;
  std::size_t moves = 0;
  for (auto _ : state) {
    const rules::SolveResult result = solver.solve(board);
    if (!result.solved()) state.SkipWithError("level not solved");
    states = result.states;
    moves = result.moves.size();
  }
  state.counters["states"] = static_cast<double>(states);
  state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_SolveShippedHardLevel)->Arg(1)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
