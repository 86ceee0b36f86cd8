#include "rules/Generator.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

namespace rules {
namespace {

void check_shape(const LevelShape& shape) {
  if (shape.colours < 1 || shape.colours > Generator::kPaletteSize) {
    throw std::invalid_argument("a level needs 1 to " + std::to_string(Generator::kPaletteSize) +
                                " colours, got " + std::to_string(shape.colours));
  }
  if (shape.capacity < 1) {
    throw std::invalid_argument("capacity must be at least 1, got " +
                                std::to_string(shape.capacity));
  }
  if (shape.filled_bottles < shape.colours || shape.filled_bottles > shape.colours * shape.capacity) {
    throw std::invalid_argument(
        std::to_string(shape.colours) + " colours of " + std::to_string(shape.capacity) +
        " units cannot fill " + std::to_string(shape.filled_bottles) + " bottles");
  }
  if (shape.empty_bottles < 0) {
    throw std::invalid_argument("empty bottles cannot be negative, got " +
                                std::to_string(shape.empty_bottles));
  }
}

// A bottle that already holds every unit of its colour leaves the player nothing to do
// with it.
bool has_finished_bottle(const Board& board) {
  return std::ranges::any_of(board.columns(), [&](const Column& column) {
    return static_cast<int>(column.size()) == board.capacity() && band_count(column) == 1;
  });
}

// The same puzzle in other colours or with its bottles in another order gets the same
// key. Small levels try every renaming of their colours, because few colours give few
// distinct puzzles and repeats would show; bigger ones name colours by first appearance.
std::vector<Column> canonical_key(const LevelMap& map) {
  std::vector<int> colours;
  for (const Column& column : map) {
    for (int id : column) {
      if (std::ranges::find(colours, id) == colours.end()) colours.push_back(id);
    }
  }
  std::vector<int> names(colours.size());
  std::iota(names.begin(), names.end(), 0);
  std::vector<Column> best;
  do {
    std::vector<Column> key = map;
    for (Column& column : key) {
      for (int& id : column) id = names[std::ranges::find(colours, id) - colours.begin()];
    }
    std::ranges::sort(key);
    if (best.empty() || key < best) best = std::move(key);
  } while (colours.size() <= 4 && std::next_permutation(names.begin(), names.end()));
  return best;
}

}  // namespace

Generator::Generator(std::uint64_t seed, SolverOptions solver) : random_(seed), solver_(solver) {}

// std::mt19937_64 gives the same numbers everywhere; the standard distributions and
// std::shuffle do not, so we draw and shuffle ourselves to keep the files reproducible.
int Generator::below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

template <typename T>
void Generator::shuffle(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[i], items[below(i + 1)]);
  }
}

LevelMap Generator::shuffled_level(const LevelShape& shape) {
  std::vector<int> palette(kPaletteSize);
  std::iota(palette.begin(), palette.end(), 0);
  shuffle(palette);

  std::vector<int> units;
  for (int c = 0; c < shape.colours; ++c) units.insert(units.end(), shape.capacity, palette[c]);
  shuffle(units);

  // Every filled bottle gets one unit, the rest go one by one to bottles with room.
  std::vector<int> heights(shape.filled_bottles, 1);
  for (int left = shape.colours * shape.capacity - shape.filled_bottles; left > 0; --left) {
    int b = below(shape.filled_bottles);
    while (heights[b] == shape.capacity) b = (b + 1) % shape.filled_bottles;
    ++heights[b];
  }

  LevelMap map;
  auto next = units.begin();
  for (int height : heights) {
    map.emplace_back(next, next + height);
    next += height;
  }
  // The empty bottles on the board, then the extra bottle's empty column.
  map.resize(map.size() + shape.empty_bottles + 1);
  return map;
}

std::optional<GeneratedLevel> Generator::generate(const LevelShape& shape, int attempts) {
  check_shape(shape);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    LevelMap map = shuffled_level(shape);
    const Board board = Board::from_level(map, shape.capacity);
    if (board.is_won() || has_finished_bottle(board)) continue;
    SolveResult result = solver_.solve(board);
    if (!result.solved()) continue;
    Difficulty difficulty = measure(board, result.moves, result.states);
    return GeneratedLevel{std::move(map), std::move(result.moves), difficulty};
  }
  return std::nullopt;
}

Difficulty Generator::measure(const Board& board, const std::vector<Move>& solution,
                              std::size_t states) {
  Board replay = board;
  std::size_t choices = 0;
  for (const Move& move : solution) {
    choices += replay.legal_moves().size();
    replay.pour(move);
  }
  Difficulty difficulty;
  difficulty.moves = static_cast<int>(solution.size());
  difficulty.branching =
      solution.empty() ? 0.0 : static_cast<double>(choices) / static_cast<double>(solution.size());
  difficulty.states = states;
  return difficulty;
}

std::vector<GeneratedLevel> Generator::generate_mode(const ModePlan& plan) {
  Generator generator(plan.seed, plan.solver);
  std::set<std::vector<Column>> seen;
  std::vector<std::vector<GeneratedLevel>> pools;
  for (const Tier& tier : plan.tiers) {
    std::vector<GeneratedLevel> pool;
    // Small shapes have few distinct puzzles, so repeats are skipped rather than counted
    // as failures; the bound only stops a shape that cannot give enough.
    for (int tries = 0; static_cast<int>(pool.size()) < tier.candidates &&
                        tries < tier.candidates * 50;
         ++tries) {
      std::optional<GeneratedLevel> level = generator.generate(tier.shape, 1);
      if (level && seen.insert(canonical_key(level->map)).second) pool.push_back(std::move(*level));
    }
    std::ranges::stable_sort(pool, [](const GeneratedLevel& a, const GeneratedLevel& b) {
      return a.difficulty < b.difficulty;
    });
    pools.push_back(std::move(pool));
  }

  // Each tier takes the solution lengths between the midpoints of its neighbours'
  // medians, so the whole mode rises and the shapes still come tier by tier. The first
  // tier leaves out its easiest tenth, outliers that would make a dull start; the last
  // one keeps its hardest.
  std::vector<GeneratedLevel> levels;
  int low = 0;
  for (std::size_t t = 0; t < pools.size(); ++t) {
    std::vector<GeneratedLevel>& pool = pools[t];
    const Tier& tier = plan.tiers[t];
    const auto where = "mode " + plan.name + ", tier " + std::to_string(t + 1);
    if (pool.empty()) throw std::runtime_error(where + ": no level could be generated");
    if (t == 0) low = pool[pool.size() / 10].difficulty.moves;
    int high = pool.back().difficulty.moves;
    if (t + 1 < pools.size() && !pools[t + 1].empty()) {
      const int median = pool[pool.size() / 2].difficulty.moves;
      const int next_median = pools[t + 1][pools[t + 1].size() / 2].difficulty.moves;
      high = std::max(low, (median + next_median + 1) / 2);
    }
    std::vector<GeneratedLevel*> window;
    for (GeneratedLevel& level : pool) {
      if (level.difficulty.moves >= low && level.difficulty.moves <= high) window.push_back(&level);
    }
    if (static_cast<int>(window.size()) < tier.count) {
      throw std::runtime_error(where + ": only " + std::to_string(window.size()) +
                               " distinct levels of " + std::to_string(low) + " to " +
                               std::to_string(high) + " moves for " + std::to_string(tier.count) +
                               " wanted");
    }
    // Picks spread evenly from the easiest in the window to the hardest.
    const std::size_t last = window.size() - 1;
    for (int k = 0; k < tier.count; ++k) {
      const std::size_t pick = tier.count == 1 ? last : last * k / (tier.count - 1);
      levels.push_back(std::move(*window[pick]));
    }
    low = levels.back().difficulty.moves;
  }
  return levels;
}

}  // namespace rules
