// How long the solver takes to prove a shortest solution, and the memory it holds while
// it searches: on generated boards of growing size, and on every shipped level. Then, on
// boards of units shuffled at random, how long it takes to prove that one cannot be won
// and how far the quick search's lines are from the fewest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

#include "base/JsonTree.h"
#include "components/board/Adviser.h"
#include "rules/Generator.h"
#include "rules/Solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// The shipped files: DECANT_SOURCE_DIR when set, else the tree this file sits in.
std::filesystem::path levels_path(const std::string& mode) {
  const char* dir = std::getenv("DECANT_SOURCE_DIR");
  const std::filesystem::path root =
      dir != nullptr && *dir != '\0' ? std::filesystem::path(dir)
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
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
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
  measure(state,
          generated_boards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_SolveGenerated)
    ->ArgNames({"colours", "empty"})
    ->ArgsProduct({benchmark::CreateDenseRange(4, 24, 2), {2}})
    ->ArgsProduct({benchmark::CreateDenseRange(4, 14, 2), {1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Every unit of `colours` full bottles shuffled over them, then two empty bottles; a fixed
// seed per board and a shuffle of our own, so every machine sees the same boards.
rules::Board shuffled_board(int colours, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> units;
  for (int colour = 0; colour < colours; ++colour) units.insert(units.end(), 4, colour);
  for (std::size_t i = units.size() - 1; i > 0; --i) std::swap(units[i], units[random() % (i + 1)]);
  std::vector<rules::Column> columns;
  for (std::size_t b = 0; b < units.size(); b += 4)
    columns.emplace_back(units.begin() + b, units.begin() + b + 4);
  columns.insert(columns.end(), 2, rules::Column{});
  return rules::Board(columns);
}

// The shuffled boards of a size, split by what the full search proves of each, with the
// fewest pours of those that can be won.
struct ShuffledBoards {
  std::vector<rules::Board> unwinnable;
  std::vector<rules::Board> winnable;
  std::vector<int> fewest;
};

const ShuffledBoards& shuffled_boards(int colours) {
  static std::map<int, ShuffledBoards> made;
  auto [it, added] = made.try_emplace(colours);
  if (!added) return it->second;
  const rules::Solver solver({.max_states = 50'000'000, .max_bytes = std::size_t{4} << 30});
  for (unsigned board = 0; board < 24; ++board) {
    const rules::Board shuffled =
        shuffled_board(colours, 0x5eed0000u + static_cast<unsigned>(colours) * 64 + board);
    const rules::SolveResult result = solver.solve(shuffled);
    if (result.status == rules::SolveStatus::Unsolvable) it->second.unwinnable.push_back(shuffled);
    if (result.solved()) {
      it->second.winnable.push_back(shuffled);
      it->second.fewest.push_back(result.pours());
    }
  }
  return it->second;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

double elapsed_ms(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_ProveUnwinnable(benchmark::State& state) {
  const ShuffledBoards& boards = shuffled_boards(static_cast<int>(state.range(0)));
  const rules::Solver solver({.max_states = 50'000'000, .max_bytes = std::size_t{4} << 30});
  std::vector<double> milliseconds;
  for (auto _ : state) {
    for (const rules::Board& board : boards.unwinnable) {
      const Clock::time_point start = Clock::now();
      if (solver.solve(board).status != rules::SolveStatus::Unsolvable) {
        state.SkipWithError(("not proven unwinnable: " + rules::describe(board)).c_str());
        return;
      }
      milliseconds.push_back(elapsed_ms(start));
    }
  }
  state.counters["boards"] = static_cast<double>(boards.unwinnable.size());
  state.counters["median_ms"] = median(milliseconds);
  state.counters["max_ms"] = milliseconds.empty() ? 0 : std::ranges::max(milliseconds);
}
BENCHMARK(BM_ProveUnwinnable)
    ->ArgName("colours")
    ->Arg(16)
    ->Arg(20)
    ->Arg(24)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The quick search on the boards that can be won: its pours over the fewest, and its time
// against the full search's on the same board.
void BM_QuickAgainstFull(benchmark::State& state) {
  const ShuffledBoards& boards = shuffled_boards(static_cast<int>(state.range(0)));
  const rules::Solver full;
  const rules::Solver quick({.quick = true});
  double over = 0;
  int worst = 0;
  double slowest_ratio = 0;
  // States are the same on every machine, where times vary with the load.
  double most_states_ratio = 0;
  double quick_total = 0;
  double full_total = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < boards.winnable.size(); ++i) {
      // The faster of two runs each, so that the first search on a board does not pay alone
      // for the memory both then find ready.
      double quick_ms = 0;
      double full_ms = 0;
      rules::SolveResult line;
      rules::SolveResult fewest;
      for (int run = 0; run < 2; ++run) {
        Clock::time_point start = Clock::now();
        line = quick.solve(boards.winnable[i]);
        const double quick_run = elapsed_ms(start);
        start = Clock::now();
        fewest = full.solve(boards.winnable[i]);
        const double full_run = elapsed_ms(start);
        quick_ms = run == 0 ? quick_run : std::min(quick_ms, quick_run);
        full_ms = run == 0 ? full_run : std::min(full_ms, full_run);
      }
      if (!line.solved()) {
        state.SkipWithError(
            ("quick search found no line: " + rules::describe(boards.winnable[i])).c_str());
        return;
      }
      const int extra = line.pours() - boards.fewest[i];
      over += extra;
      worst = std::max(worst, extra);
      slowest_ratio = std::max(slowest_ratio, quick_ms / full_ms);
      most_states_ratio = std::max(
          most_states_ratio, static_cast<double>(line.states) / static_cast<double>(fewest.states));
      quick_total += quick_ms;
      full_total += full_ms;
    }
  }
  const auto count = static_cast<double>(boards.winnable.size());
  state.counters["boards"] = count;
  state.counters["mean_over"] = count > 0 ? over / count : 0;
  state.counters["worst_over"] = worst;
  state.counters["quick_ms"] = quick_total;
  state.counters["full_ms"] = full_total;
  state.counters["worst_quick_vs_full"] = slowest_ratio;
  state.counters["worst_states_vs_full"] = most_states_ratio;
}
BENCHMARK(BM_QuickAgainstFull)
    ->ArgName("colours")
    ->Arg(16)
    ->Arg(20)
    ->Arg(24)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_SolveShippedLevels(benchmark::State& state, const std::string& mode) {
  measure(state, shipped_boards(mode));
}
BENCHMARK_CAPTURE(BM_SolveShippedLevels, Easy, std::string("Easy"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevels, Normal, std::string("Normal"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveShippedLevels, Hard, std::string("Hard"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What a hint costs the first time it is asked on a board a player can reach: every shipped
// level of the mode, walked a random number of pours from its start (a fixed seed), some into
// dead ends, where the undos back are searched as well. A fresh adviser each time, so nothing
// it learned on an earlier board helps.
void BM_HintOnShippedBoards(benchmark::State& state, const std::string& mode) {
  std::mt19937 random(7);
  std::vector<double> milliseconds;
  int dead_ends = 0;
  for (auto _ : state) {
    for (rules::Board board : shipped_boards(mode)) {
      std::vector<rules::Board> history;
      const int steps = static_cast<int>(random() % 16);
      for (int k = 0; k < steps; ++k) {
        const std::vector<rules::Move> moves = board.legal_moves();
        if (moves.empty()) break;
        history.insert(history.begin(), board);
        board.pour(moves[random() % moves.size()]);
      }
      const Clock::time_point start = Clock::now();
      const components::Advice advice = components::Adviser().advise(board, history);
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (advice.kind == components::Advice::Kind::Unknown) {
        state.SkipWithError(("no answer: " + rules::describe(board)).c_str());
        return;
      }
      dead_ends += advice.kind == components::Advice::Kind::DeadEnd;
    }
  }
  std::ranges::sort(milliseconds);
  state.counters["boards"] = static_cast<double>(milliseconds.size());
  state.counters["dead_ends"] = dead_ends;
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["max_ms"] = milliseconds.back();
}
BENCHMARK_CAPTURE(BM_HintOnShippedBoards, Easy, std::string("Easy"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HintOnShippedBoards, Normal, std::string("Normal"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HintOnShippedBoards, Hard, std::string("Hard"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
